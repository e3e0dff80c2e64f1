/*
 * RunFrame opens an ImGui frame, calls the registered windows in the order they were added and
 * closes the frame. The layout helpers are meant for use inside those callbacks and return at once
 * outside a frame. Without CT_HAVE_IMGUI they are empty, so callers need no conditional code.
 */
#include "debug/GUIHelper.h"

#include <chrono>
#include <vector>

#include "debug/ImGuiBridge.h"

#ifdef CT_HAVE_IMGUI
#include <imgui.h>
#endif

namespace {
std::vector<GUIHelper::Callback>& Windows() {
    // Created on first use, so windows can be registered even during static initialisation.
    static std::vector<GUIHelper::Callback> windows;
    return windows;
}
#ifdef CT_HAVE_IMGUI
constexpr ImGuiWindowFlags kBare = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_AlwaysAutoResize |
                                   ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoFocusOnAppearing;
#endif
}  // namespace

double GUIHelper::TimeOfDay() {
    using namespace std::chrono;
    // Seconds since the system clock's epoch, not since midnight; CornerPressed needs only
    // differences.
    return duration<double>(system_clock::now().time_since_epoch()).count();
}

bool GUIHelper::CornerPressed(double now) {
    // A negative _lastPress means no press is waiting. A successful pair resets it to -1, so a
    // quick third press starts a new pair instead of completing another.
    const bool twice = _lastPress >= 0.0 && now - _lastPress < kDoubleTapSeconds;
    _lastPress = twice ? -1.0 : now;
    return twice;
}

bool GUIHelper::InFrame() { return ImGuiBridge::InFrame(); }

void GUIHelper::AddWindow(Callback window) { Windows().push_back(std::move(window)); }
void GUIHelper::ClearWindows() { Windows().clear(); }

void GUIHelper::RunFrame(float deltaTime) {
    if (!ImGuiBridge::BeginFrame(deltaTime)) return;
    // A callback must not add or clear windows, since changing the vector would invalidate this
    // loop.
    for (auto& w : Windows()) w();
    ImGuiBridge::EndFrame();
}

#ifdef CT_HAVE_IMGUI

void GUIHelper::LayoutTopLeft(float paddingTop, float paddingLeft, const Callback& callback) {
    if (!InFrame()) return;
    ImGui::SetNextWindowPos({paddingLeft, paddingTop});
    ImGui::Begin("##TopLeft", nullptr, kBare);
    if (callback) callback();
    ImGui::End();
}

void GUIHelper::LayoutTopRight(float paddingTop, float paddingRight, const Callback& callback) {
    if (!InFrame()) return;
    // The pivot (1, 0) puts the window's top right corner at this point, so an auto-sized window
    // grows leftwards: a display 1280 wide with padding 10 puts its right edge at 1270.
    ImGui::SetNextWindowPos({ImGui::GetIO().DisplaySize.x - paddingRight, paddingTop}, ImGuiCond_Always, {1.f, 0.f});
    ImGui::Begin("##TopRight", nullptr, kBare);
    if (callback) callback();
    ImGui::End();
}

void GUIHelper::LayoutHorizontal(const Callback& callback) {
    if (!InFrame()) return;
    // Items packed to the left on one line: each item after the first joins the line.
    ImGui::BeginGroup();
    if (callback) callback();
    ImGui::EndGroup();
    // Acts on whatever follows the group, placing the next item or group to its right.
    ImGui::SameLine();
}

void GUIHelper::LayoutVertical(const Callback& callback) {
    if (!InFrame()) return;
    ImGui::BeginGroup();
    if (callback) callback();
    ImGui::EndGroup();
}

void GUIHelper::ToggleDebug(bool& show, const Callback& callback) {
    if (!InFrame()) return;
    // While shown, only the callback runs and the corner button is absent. This method never sets
    // show back to false, so the callback or the caller has to.
    if (show) {
        if (callback) callback();
        return;
    }
    ImGui::SetNextWindowPos({0.f, 0.f});
    ImGui::SetNextWindowBgAlpha(0.f);
    ImGui::Begin("##DebugCorner", nullptr, kBare | ImGuiWindowFlags_NoBackground);
    // CornerPressed records the press, so it must stay behind the button test; called on every
    // frame, it would take idle frames for taps.
    if (ImGui::InvisibleButton("##corner", {kCornerSize, kCornerSize}) && CornerPressed(TimeOfDay())) show = true;
    ImGui::End();
}

void GUIHelper::Toggle(const std::string& label, bool& isShow, const Callback& callback) {
    if (!InFrame()) return;
    ImGui::TextUnformatted(label.c_str());
    ImGui::SameLine();
    // Toggles share the button captions "^" and "v", so the label is pushed as an ID to tell them
    // apart. Labels must therefore differ within a window.
    ImGui::PushID(label.c_str());
    // The flip comes before the test below, so the content opens or closes in the same frame.
    if (ImGui::Button(isShow ? "^" : "v", {32.f, 32.f})) isShow = !isShow;
    ImGui::PopID();
    if (isShow) {
        ImGui::Indent(20.f);
        if (callback) callback();
        ImGui::Unindent(20.f);
    }
}

void GUIHelper::Line() {
    if (InFrame()) ImGui::Separator();
}

#else

// In these empty versions callbacks are never run and the bool flags keep their values.
void GUIHelper::LayoutTopLeft(float, float, const Callback&) {}
void GUIHelper::LayoutTopRight(float, float, const Callback&) {}
void GUIHelper::LayoutHorizontal(const Callback&) {}
void GUIHelper::LayoutVertical(const Callback&) {}
void GUIHelper::ToggleDebug(bool&, const Callback&) {}
void GUIHelper::Toggle(const std::string&, bool&, const Callback&) {}
void GUIHelper::Line() {}

#endif
