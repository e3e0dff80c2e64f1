#pragma once
#include <string>

#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

/// A button: onClick runs when a press that began on it is released over it while it is
/// interactable. Releasing elsewhere, or a drag taking the pointer, clicks nothing. The
/// pointer callbacks (down, up, enter, exit) are for press effects and run only while it is
/// interactable. consoleName is the name the automation console presses it by.
class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;
    UIEvent<const PointerEventData&> onPointerDown, onPointerUp, onPointerEnter, onPointerExit;

    const std::string& consoleName() const { return _consoleName; }
    void SetConsoleName(const std::string& n) { _consoleName = n; }

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;

private:
    std::string _consoleName;
};

}  // namespace engine
