#pragma once
#include "engine/core/Component.h"

namespace engine {

/// Fades and gates a subtree of the interface. Nested groups multiply their alpha; a group that
/// is not interactable, or does not block raycasts, switches that off for its whole subtree
/// (a child group cannot switch it back on), unless the child ignores its parent groups.
/// Alpha alone never stops raycasts: a transparent group still catches the pointer until
/// blocksRaycasts is cleared.
class CanvasGroup : public Component {
public:
    ~CanvasGroup() override { SetIgnoreParentGroups(false); }
    float alpha() const { return _alpha; }
    /// Clamped to 0..1.
    void SetAlpha(float a) { _alpha = a < 0.f ? 0.f : (a > 1.f ? 1.f : a); }
    bool interactable() const { return _interactable; }
    /// The buttons below take the tint of their new state at once (a shown popup's buttons
    /// must not keep the disabled look they had while it was hidden).
    void SetInteractable(bool v);
    bool blocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool v) { _blocksRaycasts = v; }
    bool ignoreParentGroups() const { return _ignoreParent; }
    void SetIgnoreParentGroups(bool v) {
        if (v != _ignoreParent) _ignoring += v ? 1 : -1;
        _ignoreParent = v;
    }
    /// Whether some group ignores its parents: until one does, nothing under a group that does
    /// not block raycasts can catch the pointer, and the pointer's cast passes such subtrees over.
    static bool AnyIgnoresParents() { return _ignoring > 0; }

    /// The combined state at an object from every group on it and above it.
    struct State {
        float alpha = 1.f;
        bool interactable = true;
        bool blocksRaycasts = true;
    };
    static State Effective(const GameObject* go);

private:
    float _alpha = 1.f;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParent = false;
    static inline int _ignoring = 0;  // groups that ignore their parents, destroyed ones until freed
};

/// Clips the interface below it to its own rectangle, for drawing and for the pointer.
class RectMask2D : public Component {};

}  // namespace engine
