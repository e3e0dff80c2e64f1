/*
 * Drives a five-cell carousel with selection calls and scripted input, and checks where it comes
 * to rest and what it reports on the way. SetUp builds the view on a canvas and attaches listeners
 * that record selections, clicks and scroll steps in fixture fields. Each test then acts, runs
 * World frames so that input and motion advance, and compares those fields with the carousel's own
 * state.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/ScriptInput.h"
#include "engine/ui/CarouselView.h"
#include "engine/ui/UiTestFixture.h"

using namespace engine;

namespace {

// A carousel 800 units wide in the middle of the screen, cells 200 apart (interval 0.25).
class CarouselViewTest : public ct::test::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        GameObject* canvas = MakeCanvas();
        GameObject* view = Box("Carousel", canvas, {240, 160, 800, 400});
        carousel = view->AddComponent<CarouselView>();
        carousel->SetCellConsolePrefix("menu.map.");
        carousel->SetCellFactory([](Transform* parent) {
            GameObject* cell = GameObject::CreateUI("Cell", parent);
            cell->rectTransform()->sizeDelta = {160, 300};
            cell->AddComponent<Image>();
            cell->AddComponent<Button>();
            return cell;
        });
        carousel->SetTotalCount(5);
        // The listeners are attached after SetTotalCount, so anything that call might report stays
        // out of the records.
        carousel->onSelectionChanged.AddListener([this](int i) { selections.push_back(i); });
        carousel->onCellClicked.AddListener([this](int i) { clicks.push_back(i); });
        carousel->onScrollPosition.AddListener([this](float) { ++scrolls; });
        World::RunFrame();
    }
    CarouselView* carousel = nullptr;
    std::vector<int> selections, clicks;
    int scrolls = 0;
};

TEST_F(CarouselViewTest, SelectCellScrollsWithOutCubicOnRealTime) {
    Time::SetTimeScale(0.f);  // a paused game still scrolls
    carousel->SelectCell(2);
    EXPECT_EQ(selections, std::vector<int>{2});
    EXPECT_EQ(carousel->selectedIndex(), 2);
    World::RunFrames(10);  // 10/60 s of 0.35 s
    // t = 0.1667 / 0.35 = 0.476, so the cubic gives 2 * (1 - 0.524^3) = 1.71, where a straight
    // line would be at 0.95.
    float t = (10.f / 60.f) / CarouselView::kSnapDuration;
    float expected = 2.f * (1.f - (1.f - t) * (1.f - t) * (1.f - t));
    EXPECT_NEAR(carousel->scrollPosition(), expected, 0.02f);
    EXPECT_GT(carousel->scrollPosition(), 2.f * t);  // ahead of a straight line: eased out
    // 22 frames make 0.367 s, just past the 0.35 s, so the scroll must have landed exactly on 2.
    World::RunFrames(12);
    EXPECT_FLOAT_EQ(carousel->scrollPosition(), 2.f);
    EXPECT_FALSE(carousel->isScrolling());
    EXPECT_GT(scrolls, 5);

    carousel->SelectCell(2);  // reported again though already selected
    carousel->SelectCell(5);  // outside: ignored
    carousel->SelectCell(-1);
    EXPECT_EQ(selections, (std::vector<int>{2, 2}));
    Time::SetTimeScale(1.f);
}

TEST_F(CarouselViewTest, DragSnapsToTheNearestCellAndSelectsIt) {
    struct Case {
        const char* name;
        float cells;  // drag distance in cells, to the left
        int frames;
        int expected;
    };
    const Case cases[] = {
        {"slow short drag falls back", 0.3f, 40, 0},
        {"past half a cell", 0.7f, 40, 1},
        {"two cells", 2.1f, 60, 2},
        {"past the end clamps", 9.f, 60, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        carousel->SelectCell(0, false);
        // Cleared after SelectCell, since that call can itself report a selection, even of the
        // cell already selected.
        selections.clear();
        Vector2 from(640, 360);
        // 0.7 cells is a drag of 140 units; 9 cells is 1800, far past the last index, 4.
        ScriptInput::Drag(from, from - Vector2(c.cells * 200.f, 0.f), c.frames);
        // The 30 extra frames last 0.5 s, longer than the snap, so the position is at rest when
        // compared.
        World::RunFrames(c.frames + 2 + 30);
        EXPECT_EQ(carousel->selectedIndex(), c.expected);
        EXPECT_FLOAT_EQ(carousel->scrollPosition(), static_cast<float>(c.expected));
        // Falling back to cell 0 changes no selection, so nothing is reported; a drag across
        // several cells still reports just once.
        EXPECT_EQ(selections.size(), c.expected == 0 ? 0u : 1u);
        EXPECT_TRUE(clicks.empty());  // a drag over a cell's button clicks nothing
    }
}

TEST_F(CarouselViewTest, CellButtonsClickTheirIndexByConsoleName) {
    carousel->SelectCell(1, false);
    World::RunFrame();
    // The middle cell is cell 1; its button carries the console name menu.map.2.
    auto r = EventSystem::PressButton("menu.map.2");
    ASSERT_TRUE(r) << r.message;
    World::RunFrames(2);
    EXPECT_EQ(clicks, std::vector<int>{1});
    EXPECT_NE(carousel->GetCell(1), nullptr);
    EXPECT_GT(carousel->GetCell(1)->rectTransform()->localScale().x, carousel->GetCell(0)->rectTransform()->localScale().x);
}

}  // namespace
