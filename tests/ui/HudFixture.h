#pragma once
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/core/World.h"
#include "match/MatchFixture.h"
#include "ui/UIInterface.h"

namespace ct::test {

/// A real match scene with its whole interface, started on round 1.
class HudFixture : public MatchFixture {
protected:
    void SetUp() override {
        MatchFixture::SetUp();
        // Buttons are pressed the way a finger presses them: through input and the event system.
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::Input::Install();
        engine::EventSystem::Install();
    }
    void StartHud(int rounds = 3) {
        StartMatch(Waves(rounds));
        engine::World::RunFrame();
    }
    template <class T> T* Screen() { return UIInterface::Get<T>(); }
    /// Presses a button through the event system, as the console's click does.
    void Click(const std::string& name) {
        auto clicked = engine::EventSystem::ClickButton(name);
        ASSERT_TRUE(clicked) << name << ": " << clicked.message;
        engine::World::RunFrame();
    }
    static void Seconds(float s) { engine::World::RunFrames(static_cast<int>(s * 60.f + 0.5f)); }
};

}  // namespace ct::test
