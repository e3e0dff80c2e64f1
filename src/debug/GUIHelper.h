#pragma once
#include <functional>
#include <string>

/// Immediate-mode layout helpers for debug windows (Dear ImGui), drawn by the debug layer. Call
/// them from a callback given to AddWindow; outside a debug frame they do nothing.
class GUIHelper {
public:
    using Callback = std::function<void()>;
    static constexpr float kCornerSize = 200.f;
    static constexpr double kDoubleTapSeconds = 0.35;

    static void LayoutTopLeft(float paddingTop, float paddingLeft, const Callback& callback);
    static void LayoutTopLeft(const Callback& callback) { LayoutTopLeft(10.f, 10.f, callback); }
    static void LayoutTopRight(float paddingTop, float paddingRight, const Callback& callback);
    static void LayoutTopRight(const Callback& callback) { LayoutTopRight(10.f, 10.f, callback); }
    static void LayoutHorizontal(const Callback& callback);
    static void LayoutVertical(const Callback& callback);
    /// While `show` is false an invisible button covers the top-left corner; two presses less
    /// than 0.35 s apart (time of day) set it. While it is true, callback runs every pass.
    static void ToggleDebug(bool& show, const Callback& callback);
    /// A label with a 32 x 32 "^"/"v" button flipping isShow; when open the callback follows, indented.
    static void Toggle(const std::string& label, bool& isShow, const Callback& callback);
    static void Line();

    /// One press of the hidden corner at `now` seconds; true when it completes a double tap.
    static bool CornerPressed(double now);
    /// Seconds of the time of day (the double tap's clock).
    static double TimeOfDay();
    /// Whether a debug frame is open (the helpers draw only then).
    static bool InFrame();

    /// Windows drawn on every debug pass while the debug layer shows.
    static void AddWindow(Callback window);
    static void ClearWindows();

    /// One pass: runs every window into a fresh frame. Called by the debug layer.
    static void RunFrame(float deltaTime);

private:
    static inline double _lastPress = -1.0;
};
