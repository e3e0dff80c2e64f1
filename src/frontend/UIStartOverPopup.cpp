/*
 * Holds the action given to Ask until OnStart runs it or OnKeep drops it; both hide the question
 * first.
 */
#include "frontend/UIStartOverPopup.h"

#include "match/MatchSave.h"

void UIStartOverPopup::Awake() {
    if (_ui.root) _ui.root->SetActive(false);
}

void UIStartOverPopup::Ask(const std::string& saved, std::function<void()> start) {
    _start = std::move(start);
    if (_ui.text) _ui.text->SetText("Your saved match (" + saved + ") ends if you start this level.");
    if (_ui.root) _ui.root->SetActive(true);
}

void UIStartOverPopup::OnStart() {
    if (_ui.root) _ui.root->SetActive(false);
    // Taken out and cleared before it runs, so an action that calls Ask again keeps its new
    // question.
    std::function<void()> start = std::move(_start);
    _start = nullptr;
    MatchSave::Delete();
    if (start) start();
}

void UIStartOverPopup::OnKeep() {
    if (_ui.root) _ui.root->SetActive(false);
    _start = nullptr;
}

bool UIStartOverPopup::IsShowing() const { return _ui.root && _ui.root->activeSelf(); }
