// Draws a small match-like scene offscreen and checks the picture that comes out.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/app/Application.h"
#include "engine/app/Display.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

const Color kCellA = Color::FromBytes(222, 226, 214);
const Color kCellB = Color::FromBytes(200, 208, 196);
const Color kEnemyRowA = Color::FromBytes(226, 212, 208);
const Color kEnemyRowB = Color::FromBytes(210, 196, 192);
// The alpha of 230 lets a little of the scene show through the panel.
const Color kPanel = Color::FromBytes(28, 34, 46, 230);
// Painted on the shop button and compared with the saved picture, so both sides change together.
const Color kAccent = Color::FromBytes(242, 180, 65);

// Places a flat sprite on the board plane. The size is a scale factor rather than a length, which
// is why callers pass quotients such as 0.98 / 0.64, about 1.53.
GameObject* GroundSprite(const std::string& name, const Vector3& at, float size, const Color& c, int order) {
    GameObject* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({90.f, 0.f, 0.f});  // lie on the ground
    go->transform()->SetLocalScale({size, size, 1.f});
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->SetSprite(SpriteAtlas::Get("cell"));
    sr->SetColor(c);
    sr->SetSortingOrder(order);
    return go;
}

// Builds one piece and its hit point bar. A main camera must already exist, because its rotation
// is copied to the bar. hp is a fraction from 0 to 1 and affects only the bar's fill.
void Token(const Vector3& at, const Color& body, const Color& rank, const std::string& glyph, float facingY, float hp) {
    GameObject* go = GameObject::Create("Token");
    go->transform()->SetPosition(at);
    go->transform()->SetEulerAngles({0.f, facingY, 0.f});
    auto* m = go->AddComponent<ModelRenderer>();
    m->SetColor(body);
    m->SetBorderColor(rank);
    m->SetGlyph(glyph);
    // A hit point bar over the token, facing the camera.
    Camera* cam = Camera::main();
    // Part 0 is the frame and part 1 the fill. Both are free-standing objects, not children of the
    // token, so the token's facing does not turn them.
    for (int part = 0; part < 2; ++part) {
        GameObject* bar = GameObject::Create(part ? "Fill" : "Frame");
        bar->transform()->SetPosition(at + Vector3(part ? -0.35f : 0.f, 0.85f, 0.f));
        // Copying the camera's rotation keeps the bar parallel to the view. It is set once, so a
        // camera turned later would not be followed.
        bar->transform()->SetRotation(cam->transform()->rotation());
        auto* sr = bar->AddComponent<SpriteRenderer>();
        sr->SetSprite(part ? SpriteAtlas::Get("pixel") : SpriteAtlas::Get("bar"));
        // Orders 10 and 11 put the fill over its frame.
        sr->SetSortingOrder(10 + part);
        if (part) {
            // Fill grows from the left end: the pixel sprite is centred, so shift by half.
            bar->transform()->SetLocalScale({0.7f * hp / 0.04f, 0.1f / 0.04f, 1.f});
            // Replaces the position set above. With hp 0.6 the fill is 0.42 wide and centred at
            // -0.35 + 0.21 = -0.14, so it runs from -0.35 to 0.07; at hp 1 it is centred on the
            // token.
            bar->transform()->SetPosition(at + Vector3(-0.35f + 0.35f * hp, 0.85f, 0.f));
            sr->SetColor(Color::FromBytes(96, 200, 110));
        } else {
            // The frame measures 0.8 by 0.16 against 0.7 by 0.1 for a full fill, which leaves a
            // rim of 0.05 at the ends and 0.03 above and below.
            bar->transform()->SetLocalScale({0.8f / 0.32f, 0.16f / 0.16f, 1.f});
            sr->SetColor(Color::FromBytes(20, 24, 30, 220));
        }
    }
}

// Builds the whole scene in dependency order: sprites are registered before they are looked up by
// name, and the camera comes before the tokens that read its rotation. The objects are not
// returned, so the test can judge the scene only by its picture.
void BuildScene() {
    SpriteAtlas::AddBuiltins();
    GameObject* camGo = GameObject::Create("Main Camera");
    Camera* cam = camGo->AddComponent<Camera>();
    cam->SetBackgroundColor(Color::FromBytes(46, 58, 72));
    cam->SetFieldOfView(45.f);
    cam->FrameBoard();

    for (int x = 0; x < 8; ++x)
        for (int y = 0; y < 8; ++y) {
            bool odd = (x + y) % 2 == 1;
            // x is the row and selects the side, with rows 0 to 3 in the near colours and 4 to 7
            // in the enemy ones.
            Color c = x <= 3 ? (odd ? kCellB : kCellA) : (odd ? kEnemyRowB : kEnemyRowA);
            // The row goes to z and the column to x. Row 4, column 1 is odd, so it takes
            // kEnemyRowB and lies at x = -2.5, z = 0.5.
            GroundSprite("Cell", {-3.5f + y, 0.f, -3.5f + x}, 0.98f / 0.64f, c, 0);
        }
    for (int i = 0; i < 5; ++i)
        GroundSprite("Slot", {-4.f + 2.f * i, 0.f, -5.f}, 0.9f / 0.64f, Color::FromBytes(150, 164, 184), 0);

    // Board tokens stand on cell centres: x = -1.5 and z = -2.5 is column 2, row 1.
    Token({-1.5f, 0.f, -2.5f}, Color::FromBytes(84, 132, 210), Color::FromBytes(250, 210, 90), "⚔", 0.f, 1.f);
    Token({0.5f, 0.f, -1.5f}, Color::FromBytes(98, 176, 120), Color::FromBytes(170, 200, 255), "➶", 30.f, 0.6f);
    Token({1.5f, 0.f, 2.5f}, Color::FromBytes(196, 84, 84), Color::FromBytes(230, 230, 230), "☠", 180.f, 0.8f);
    Token({-2.5f, 0.f, 3.5f}, Color::FromBytes(150, 96, 190), Color::FromBytes(230, 230, 230), "✦", 200.f, 0.35f);
    // Stands on the first slot instead of a cell, with a fully transparent rank colour.
    Token({-4.f, 0.f, -5.f}, Color::FromBytes(226, 164, 70), Color::Clear(), "♛", 0.f, 1.f);

    GameObject* crystal = GameObject::Create("Crystal");
    crystal->transform()->SetPosition({-5.5f, 0.f, -5.f});
    auto* cm = crystal->AddComponent<ModelRenderer>();
    cm->SetRadius(0.5f);
    cm->SetHeight(0.9f);
    cm->SetColor(Color::FromBytes(110, 210, 230));
    cm->SetBorderColor(Color::White());
    cm->SetGlyph("◆");
    cm->SetShowPointer(false);

    GameObject* label = GameObject::Create("Damage");
    // Shares x and z with the third token; at height 1.4 it clears that token's hit point bar at
    // 0.85.
    label->transform()->SetPosition({1.5f, 1.4f, 2.5f});
    auto* tm = label->AddComponent<TextMesh>();
    tm->SetText("-120");
    tm->SetFontSize(4);
    tm->SetColor(Color::FromBytes(255, 236, 150));

    GameObject* canvasGo = GameObject::CreateUI("Canvas");
    canvasGo->AddComponent<Canvas>();
    GameObject* bar = GameObject::CreateUI("TopBar", canvasGo->transform());
    auto* barRt = bar->rectTransform();
    // The anchors span the parent's full width, so the x of sizeDelta is added to that width: -24
    // leaves 12 on each side. With the pivot on the top edge, the bar hangs 12 below the top and
    // is 64 high.
    barRt->anchorMin = {0.f, 1.f};
    barRt->anchorMax = {1.f, 1.f};
    barRt->pivot = {0.5f, 1.f};
    barRt->sizeDelta = {-24.f, 64.f};
    barRt->anchoredPosition = {0.f, -12.f};
    auto* barImg = bar->AddComponent<Image>();
    barImg->SetSprite(SpriteAtlas::Get("rounded"));
    barImg->SetType(Image::Type::Sliced);
    barImg->SetColor(kPanel);

    GameObject* title = GameObject::CreateUI("Round", bar->transform());
    title->rectTransform()->StretchFull();
    auto* text = title->AddComponent<Text>();
    // Mixes colour tags with six digits and with eight, which include alpha. The first, f2b441, is
    // 242, 180, 65, the same as kAccent.
    text->SetText("Round <color=#f2b441>3</color>/10   Prepare  <color=#9fe0a8ff>0:12</color>");
    text->SetFontSize(28);
    text->SetBold(true);
    text->SetColor(Color::FromBytes(236, 240, 244));

    GameObject* button = GameObject::CreateUI("Shop", canvasGo->transform());
    auto* bRt = button->rectTransform();
    // Both anchors share one point, so sizeDelta is the plain size. On a 1280x720 canvas the
    // button covers x from 1076 to 1256 and y from 324 to 396; the colour check in the test
    // depends on this.
    bRt->anchorMin = bRt->anchorMax = {1.f, 0.5f};
    bRt->pivot = {1.f, 0.5f};
    bRt->anchoredPosition = {-24.f, 0.f};
    bRt->sizeDelta = {180.f, 72.f};
    auto* bImg = button->AddComponent<Image>();
    bImg->SetSprite(SpriteAtlas::Get("rounded"));
    bImg->SetType(Image::Type::Sliced);
    bImg->SetColor(kAccent);
    button->AddComponent<Button>()->SetConsoleName("hud.shop");
    GameObject* bText = GameObject::CreateUI("Label", button->transform());
    bText->rectTransform()->StretchFull();
    auto* bt = bText->AddComponent<Text>();
    bt->SetText("SHOP");
    bt->SetFontSize(30);
    bt->SetBold(true);
    bt->SetColor(Color::FromBytes(40, 30, 20));

    GameObject* xp = GameObject::CreateUI("Exp", bar->transform());
    auto* xRt = xp->rectTransform();
    // Pinned to the left middle of the top bar, not of the canvas, and starting 24 in from the
    // bar's edge.
    xRt->anchorMin = xRt->anchorMax = {0.f, 0.5f};
    xRt->pivot = {0.f, 0.5f};
    xRt->anchoredPosition = {24.f, 0.f};
    xRt->sizeDelta = {240.f, 16.f};
    auto* back = xp->AddComponent<Image>();
    back->SetSprite(SpriteAtlas::Get("bar"));
    back->SetType(Image::Type::Sliced);
    back->SetColor(Color::FromBytes(60, 70, 88));
    GameObject* fill = GameObject::CreateUI("Fill", xp->transform());
    // Covers the whole track; the fill amount, not the rectangle's width, decides how much of it
    // is shown.
    fill->rectTransform()->StretchFull();
    auto* fillImg = fill->AddComponent<Image>();
    fillImg->SetType(Image::Type::Filled);
    fillImg->SetFillAmount(0.62f);
    fillImg->SetColor(Color::FromBytes(110, 170, 240));
}

class DemoSceneTest : public ct::test::EngineFixture {
protected:
    // The display and the screen settings are released before the base fixture takes down the
    // engine.
    void TearDown() override {
        Display::Shutdown();
        Screen::Reset();
        EngineFixture::TearDown();
    }
};

TEST_F(DemoSceneTest, OffscreenFrameIsSavedAsAVariedPicture) {
    Display::Options o;
    o.mode = Display::Mode::Offscreen;
    ASSERT_TRUE(Display::Init(o));
    BuildScene();
    // One frame has to run between building the scene and saving the picture.
    World::RunFrame();

    auto dir = Application::dataPath() / "render-demo";
    std::filesystem::create_directories(dir);
    std::string path = (dir / "demo.png").string();
    // Removes a picture left by an earlier run, which could otherwise pass for this one. A file
    // that does not exist is no error here.
    std::filesystem::remove(path);
    ASSERT_TRUE(Display::Screenshot(path));
    // Copies the picture before the checks below, so it is also available when they fail. The
    // variable holds the target path, and an existing file there is replaced.
    if (const char* keep = std::getenv("CT_KEEP_SCREENSHOT")) std::filesystem::copy_file(path, keep, std::filesystem::copy_options::overwrite_existing);

    SDL_Surface* raw = IMG_Load(path.c_str());
    ASSERT_NE(raw, nullptr) << IMG_GetError();
    // RGBA32 fixes the byte order as red, green, blue, alpha on any platform, which the reads
    // through p[0] to p[2] rely on.
    SDL_Surface* img = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(raw);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(img->w, 1280);
    EXPECT_EQ(img->h, 720);
    std::set<uint32_t> colours;
    // Every fourth pixel in both directions gives 320 * 180 = 57600 samples, enough to find the
    // colours without reading every pixel.
    for (int y = 0; y < img->h; y += 4)
        for (int x = 0; x < img->w; x += 4) {
            // Rows are stepped by pitch because a surface may pad them beyond four bytes per
            // pixel.
            const uint8_t* p = static_cast<const uint8_t*>(img->pixels) + y * img->pitch + x * 4;
            // Keeps the top five bits of each channel, so shades in the same step of 8 count as
            // one colour and slight blending does not inflate the total.
            colours.insert((uint32_t(p[0] >> 3) << 10) | (uint32_t(p[1] >> 3) << 5) | uint32_t(p[2] >> 3));
        }
    // Board, tokens, panel, text and button each bring their own colours.
    EXPECT_GT(colours.size(), 40u);
    // Counts y from the top, as the surface does, and checks no bounds, so callers must stay
    // inside the picture.
    auto at = [&](int x, int yFromTop) {
        const uint8_t* p = static_cast<const uint8_t*>(img->pixels) + yFromTop * img->pitch + x * 4;
        return Color::FromBytes(p[0], p[1], p[2]);
    };
    // The shop button (lower right) shows its accent colour at its left part, away from the label.
    Color shop = at(1280 - 24 - 170, 360);
    // The sampled x is 1280 - 24 - 170 = 1086, ten pixels inside the button's left edge at 1076,
    // and y = 360 is its middle.
    EXPECT_NEAR(shop.r, kAccent.r, 0.05f);
    EXPECT_NEAR(shop.g, kAccent.g, 0.05f);
    SDL_FreeSurface(img);
}

}  // namespace
