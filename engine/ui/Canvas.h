#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"

namespace engine {

class DrawList;
class GameObject;
class Graphic;

/// A screen-space interface root, drawn over the world. Its RectTransform is laid over the
/// whole screen in canvas units. With Expand (the default) one canvas unit is the smaller of the
/// width and height ratios to the 1280 x 720 reference, so the whole reference frame always fits
/// and a wider or taller screen gains room along its longer side: a layout made for 1280 x 720
/// stays on screen on a phone's 19.5:9 and a tablet's 4:3. With ScaleWithScreenSize the factor
/// blends the width ratio and the height ratio in log space by matchWidthOrHeight (0: follow the
/// width, 1: follow the height). ConstantPixelSize keeps one unit a pixel.
/// On top of that the player's interface scale (1 = 100 %) makes every unit larger, so the same
/// layout has that much less room in canvas units; a canvas can opt out of it.
/// Canvases draw in ascending sortingOrder (ties in hierarchy order), each in hierarchy order;
/// later ones are on top. A Canvas under another canvas is part of that canvas.
class Canvas : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, Expand };

    int sortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int o) { _sortingOrder = o; }
    ScaleMode scaleMode() const { return _scaleMode; }
    void SetScaleMode(ScaleMode m) { _scaleMode = m; }
    Vector2 referenceResolution() const { return _reference; }
    void SetReferenceResolution(const Vector2& r) { _reference = r; }
    float matchWidthOrHeight() const { return _match; }
    void SetMatchWidthOrHeight(float m) { _match = m < 0.f ? 0.f : (m > 1.f ? 1.f : m); }
    /// Pixels per canvas unit for the current screen.
    float scaleFactor() const;
    bool followsInterfaceScale() const { return _followsInterfaceScale; }
    void SetFollowsInterfaceScale(bool f) { _followsInterfaceScale = f; }
    /// Canvas units a whole-screen layout needs (0: none): the interface scale makes its units
    /// larger only while the screen still holds that many.
    Vector2 minimumUnits() const { return _minimumUnits; }
    void SetMinimumUnits(const Vector2& u) { _minimumUnits = u; }
    static float InterfaceScale() { return _interfaceScale; }
    /// Clamped to [0.5, 2]; every enabled canvas is laid out again at once.
    static void SetInterfaceScale(float s);
    /// Whether this canvas is a root (no canvas above it).
    bool isRootCanvas() const;

    /// Lays the canvas's RectTransform over the screen for the current screen size.
    void UpdateLayout();

    /// One drawable or hit-testable graphic of a canvas, with what its ancestors decided.
    struct Item {
        Graphic* graphic;
        float alpha;
        bool interactable;
        bool blocksRaycasts;
        bool clipped;
        Rect clip;
        Rect rect;      // the graphic's screen rectangle, laid out in the same walk
        Vector2 scale;  // and its world scale
        bool own;       // laid out exactly as its own RectTransform lays it out
    };
    /// The graphics in drawing order (hierarchy order), with their groups' and masks' effect.
    void Collect(std::vector<Item>& out);
    /// Root canvases in drawing order, laid out for the current screen.
    static std::vector<Canvas*> RootCanvases();
    /// Every root canvas's graphics in drawing order (the last one drawn is the topmost).
    static std::vector<Item> CollectAll();
    /// The topmost graphic at a screen point that takes raycasts (what RaycastAll would list
    /// first), leaving out everything under `skip`; walks back from the top and stops there.
    static Graphic* RaycastTop(const Vector2& screen, const GameObject* skip = nullptr);
    /// Draws every root canvas.
    static void DrawAll(DrawList& list);

protected:
    void Awake() override { UpdateLayout(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
    ScaleMode _scaleMode = ScaleMode::Expand;
    Vector2 _reference{1280.f, 720.f};
    float _match = 0.5f;
    bool _followsInterfaceScale = true;
    Vector2 _minimumUnits{0.f, 0.f};
    // isRootCanvas as of a version of the world's structure: every cast asks it of every canvas.
    mutable uint64_t _rootVersion = 0;
    mutable bool _isRoot = true;
    static inline float _interfaceScale = 1.f;
};

}  // namespace engine
