/*
 * Gives each interface test a fresh screen, input feed and event system, and builds the small
 * widget trees it works on. These services are global state, so set-up resets them before
 * installing input and events, and tear-down resets them again after the engine fixture has
 * finished. MakeButton builds on Box, and both need an existing parent, such as the object
 * MakeCanvas returns.
 */
#pragma once
// Shared set-up for tests that drive the interface through the input feed.
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace ct::test {

class UiTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::Screen::Reset();
        engine::Input::Reset();
        engine::Input::Install();
        engine::EventSystem::Reset();
        engine::EventSystem::Install();
    }
    void TearDown() override {
        EngineFixture::TearDown();
        engine::Input::Reset();
        engine::EventSystem::Reset();
        engine::Screen::Reset();
    }

    static engine::GameObject* MakeCanvas(int order = 0, const std::string& name = "Canvas") {
        engine::GameObject* go = engine::GameObject::CreateUI(name);
        go->AddComponent<engine::Canvas>()->SetSortingOrder(order);
        return go;
    }
    /// An image covering r (canvas units, lower-left origin of the parent).
    static engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Rect r) {
        engine::GameObject* go = engine::GameObject::CreateUI(name, parent->transform());
        auto* rt = go->rectTransform();
        // With the anchors and the pivot at zero, anchoredPosition is the lower-left corner and
        // sizeDelta the full size, so r can be copied straight in.
        rt->anchorMin = rt->anchorMax = rt->pivot = engine::Vector2(0.f);
        rt->anchoredPosition = {r.x, r.y};
        rt->sizeDelta = {r.width, r.height};
        go->AddComponent<engine::Image>();
        return go;
    }
    static engine::Button* MakeButton(const std::string& name, engine::GameObject* parent, engine::Rect r) {
        engine::Button* b = Box(name, parent, r)->AddComponent<engine::Button>();
        // EventSystem finds a button by this name when a test presses it.
        b->SetConsoleName(name);
        return b;
    }
};

}  // namespace ct::test
