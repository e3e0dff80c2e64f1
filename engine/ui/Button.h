#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A button: onClick runs when a press that began on it is released over it while it is
/// interactable. Releasing elsewhere, or a drag taking the pointer, clicks nothing. The
/// pointer callbacks (down, up, enter, exit) are for press effects and run only while it is
/// interactable. consoleName is the name the automation console presses it by.
class Button : public Selectable, public IPointerClickHandler {
public:
    Button();
    UIEvent<> onClick;
    UIEvent<const PointerEventData&> onPointerDown, onPointerUp, onPointerEnter, onPointerExit;

    const std::string& consoleName() const { return _consoleName; }
    void SetConsoleName(const std::string& n) { _consoleName = n; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    /// The last click any button took, so a caller can tell whether a press it sent was taken
    /// even when the click removed the button.
    struct ClickRecord {
        uint64_t serial = 0;
        Handle button;
    };
    static ClickRecord lastClick() { return _lastClick; }
    /// Every button made so far, in the order made; destroyed ones read empty until the next
    /// PruneAll. Finding one by name walks this instead of the whole scene.
    static const std::vector<Ref<Button>>& All() { return _all; }
    static void PruneAll();

private:
    std::string _consoleName;
    static ClickRecord _lastClick;
    static inline std::vector<Ref<Button>> _all;
    static inline size_t _prunedSize = 32;  // the list's size after its last pruning (at least 32)
};

}  // namespace engine
