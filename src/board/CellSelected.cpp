/*
 * Shows, tints and hides one marker sprite. Start registers it with SelectedHelper, where the
 * cells fetch it to call Show during a drag, and Update hides it again.
 */
#include "board/CellSelected.h"

#include "board/SelectedHelper.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "match/BattleManager.h"

void CellSelected::SetLooks(engine::SpriteRenderer* sprite, const engine::Color& cellPlayer, const engine::Color& cellEnemy) {
    _sprite = sprite;
    _cellPlayer = cellPlayer;
    _cellEnemy = cellEnemy;
}

void CellSelected::Start() {
    SelectedHelper::SetCellSelected(this);
    // Hidden from the start, until a cell calls Show.
    Hide();
}

void CellSelected::Update() {
    // Checked every frame, so the marker goes away however the selection ended, without a call
    // from the cells.
    if (!BattleManager::Instance()->HeroSelected()) Hide();
}

void CellSelected::Show(const engine::Vector3& position, bool isPlayer) {
    engine::SpriteRenderer* s = _sprite.Get();
    if (!s) return;
    s->gameObject()->SetActive(true);
    _isPlayerLook = isPlayer;
    s->SetColor(isPlayer ? _cellPlayer : _cellEnemy);
    // A hair above the cells so it draws over their tint.
    s->transform()->SetPosition({position.x, position.y + 0.01f, position.z});
}

void CellSelected::Hide() {
    if (engine::SpriteRenderer* s = _sprite.Get()) s->gameObject()->SetActive(false);
}

// False also when no sprite is set or it is gone.
bool CellSelected::IsShown() const {
    engine::SpriteRenderer* s = _sprite.Get();
    return s && s->gameObject()->activeSelf();
}
