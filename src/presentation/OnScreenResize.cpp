/*
 * Polls the screen size from both update hooks; an OnResize override must still store the size, or
 * every later pass fires again.
 */
#include "presentation/OnScreenResize.h"

#include "engine/render/Screen.h"

void OnScreenResize::Reset() {
    // No real screen measures -1, so the next check is bound to differ.
    m_nLastScreenWith = -1;
    m_nLastScreenHeight = -1;
}

void OnScreenResize::OnResize() {
    m_nLastScreenWith = engine::Screen::width();
    m_nLastScreenHeight = engine::Screen::height();
}

void OnScreenResize::CheckResize() {
    if (engine::Screen::width() != m_nLastScreenWith || engine::Screen::height() != m_nLastScreenHeight) OnResize();
}
