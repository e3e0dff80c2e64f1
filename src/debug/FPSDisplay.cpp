/*
 * Start creates two text children and places them once. Each Update then feeds the frame time into
 * a running average and rewrites both texts. The public settings are read only during Start, so
 * later changes to them do not show.
 */
#include "debug/FPSDisplay.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"

void FPSDisplay::AddFrame(float frameTime) {
    // Moves the average a tenth of the way to the new sample, which steadies the number: from
    // 0.020, a frame of 0.030 gives 0.021, shown as 48.
    if (frameTime > 0.f) _deltaTime += (frameTime - _deltaTime) * 0.1f;
}

std::string FPSDisplay::FpsText() const {
    // Until a positive frame time arrives the average is 0, and dividing by it must be avoided.
    if (_deltaTime <= 0.f) return "0";
    return std::to_string(static_cast<long>(std::lround(1.0 / static_cast<double>(_deltaTime))));
}

std::string FPSDisplay::TimeScaleText(float scale) {
    // Exact 1 and 0 get short forms; other values keep one decimal, so 2 reads "2.0x".
    if (scale == 1.f) return "1x";
    if (scale == 0.f) return "0x";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1fx", static_cast<double>(scale));
    return buf;
}

void FPSDisplay::Start() {
    auto make = [&](const char* name) {
        engine::GameObject* go = engine::GameObject::CreateUI(name, transform());
        auto* text = go->AddComponent<engine::Text>();
        text->SetFontSize(fontSize);
        text->SetBold(true);
        return engine::Ref<engine::Text>(text);
    };
    _fpsText = make("Fps");
    _scaleText = make("TimeScale");
    // Must follow both make calls, because Layout skips a text whose reference is empty.
    Layout();
}

void FPSDisplay::Layout() {
    using engine::Vector2;
    const bool right = anchor == Anchor::TopRight || anchor == Anchor::BottomRight;
    const bool top = anchor == Anchor::TopLeft || anchor == Anchor::TopRight;
    if (engine::Text* t = _fpsText.Get()) {
        engine::RectTransform* r = t->rectTransform();
        // One corner serves as anchor and pivot, so the offset signs push the box inwards:
        // TopRight gives corner (1, 1) and offset (-10, -10).
        Vector2 corner(right ? 1.f : 0.f, top ? 1.f : 0.f);
        r->SetAnchors(corner, corner);
        r->pivot = corner;
        r->anchoredPosition = {right ? -kInset : kInset, top ? -kInset : kInset};
        r->sizeDelta = {kBoxWidth, static_cast<float>(fontSize) + 8.f};
        t->SetColor(color);
        t->SetAlignment(right ? engine::TextAnchor::UpperRight : engine::TextAnchor::UpperLeft);
    }
    if (engine::Text* t = _scaleText.Get()) {
        engine::RectTransform* r = t->rectTransform();
        // The time scale stays at the bottom right whatever anchor says.
        r->SetAnchors({1.f, 0.f}, {1.f, 0.f});
        r->pivot = {1.f, 0.f};
        r->anchoredPosition = {-kInset, kInset};
        r->sizeDelta = {kBoxWidth, static_cast<float>(fontSize) + 8.f};
        t->SetColor(engine::Color(0.f, 0.f, 1.f, 1.f));
        t->SetAlignment(engine::TextAnchor::LowerRight);
    }
}

void FPSDisplay::Update() {
    // Unscaled time measures real frames, so slowing or pausing the game does not alter the rate.
    AddFrame(engine::Time::unscaledDeltaTime());
    if (_fpsText) _fpsText->SetText(FpsText());
    if (_scaleText) _scaleText->SetText(TimeScaleText(engine::Time::timeScale()));
}
