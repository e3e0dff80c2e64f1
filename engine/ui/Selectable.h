#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

/// Base of widgets the pointer works (buttons, scrollbars): the interactable switch, the
/// hover/press state and a colour tint of the target graphic for each state.
class Selectable : public Behaviour, public IPointerDownHandler, public IPointerUpHandler,
                   public IPointerEnterHandler, public IPointerExitHandler {
public:
    bool interactable() const { return _interactable; }
    void SetInteractable(bool v);
    /// Interactable itself, active, and every canvas group above allows interaction.
    bool IsInteractable() const;
    /// Shows the disabled look while still taking presses: for a button whose press explains
    /// why nothing happens now.
    void SetLooksUnavailable(bool v);
    bool looksUnavailable() const { return _looksUnavailable; }
    /// The same look, laid on from outside the widget by what it is shown in (a replay's watcher
    /// can work none of the match's buttons); kept apart from the widget's own SetLooksUnavailable.
    void SetDimmed(bool v);
    bool dimmed() const { return _dimmed; }
    /// The graphic tinted by state; the object's own graphic when none is set.
    Graphic* targetGraphic() const;
    void SetTargetGraphic(Graphic* g) { _target = g; }
    bool isPointerInside() const { return _inside; }
    bool isPointerDown() const { return _down; }

    struct Tints {
        Color normal = Color::White();
        Color highlighted = Color(0.95f, 0.95f, 0.95f, 1.f);
        Color pressed = Color(0.78f, 0.78f, 0.78f, 1.f);
        Color disabled = Color(0.62f, 0.62f, 0.62f, 0.6f);
    };
    const Tints& tints() const { return _tints; }
    void SetTints(const Tints& t) { _tints = t; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    /// Tints the target graphic for the state now (a group above changed what it allows).
    void ApplyTint();

protected:
    void OnEnable() override { ApplyTint(); }
    void OnDisable() override;

private:
    bool _interactable = true;
    bool _looksUnavailable = false;
    bool _dimmed = false;
    bool _inside = false;
    bool _down = false;
    Ref<Graphic> _target;
    Tints _tints;
};

}  // namespace engine
