/*
 * Swaps the scene's background once at start, and only if chapter, renderer and sprite are all
 * there.
 */
#include "frontend/ChangeBackgroundGame.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "match/GameManager.h"
#include "presentation/BackgroundScaler.h"

void ChangeBackgroundGame::Start() {
    const auto& chapter = GameManager::levelSelected.chapter;
    if (!chapter || !m_renderer) return;
    engine::SpritePtr sprite = engine::SpriteAtlas::Get(chapter->BackgroundIngame());
    if (!sprite) return;  // a map without its picture keeps the scene's own
    m_renderer->SetSprite(sprite);
    // The scaler runs after the renderer has its new sprite, so the fit is worked out for that
    // picture.
    if (BackgroundScaler* scaler = m_scaler.Get()) {
        scaler->UpdateSprite();
        scaler->OnResize();
    }
}
