#pragma once
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"

/// Keyboard shortcuts of the match screen. Most stand for a button and do exactly what pressing
/// it would do now: a hidden, covered or disabled button makes its key do nothing. The debug
/// keys are left to the debug toggle: while it is on, a key that is also a debug key is its.
class HotkeyMap : public engine::Behaviour {
public:
    enum class Action {
        Button,           // press `button`
        SellUnderPointer, // sell the hero under the pointer (Prepare only)
        BuyExperience,    // the level popup's purchase
        CloseTopOrExit,   // close the topmost popup, else ask whether to leave
        Speed,            // battle speed: the key's digit, where the speed button could be pressed
    };
    struct Binding {
        const char* key;  // as the keyboard names it ("D", "Space", "Tab")
        bool ctrl;
        Action action;
        const char* button;  // the button it stands for, if any
        const char* caption; // how a caption or tooltip shows it
    };
    static const std::vector<Binding>& Bindings();
    /// The key shown with a button ("D", "Ctrl+Z"), empty when it has none.
    static std::string KeyFor(const std::string& buttonName);
    /// Runs a binding as if its key went down now; false when it did nothing.
    bool Run(const Binding& binding);
    /// The popups Escape closes, topmost first (their close buttons).
    static const std::vector<const char*>& CloseButtons();

protected:
    void Update() override;

private:
    static bool PressButton(const char* name);
    static bool SellUnderPointer();
    /// Its messages rise from the middle of the screen (this object spans it).
    bool BuyExperience();
    static bool CloseTopOrExit();
    static bool SetSpeed(const Binding& binding);
};
