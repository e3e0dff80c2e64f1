/*
 * Polls BattleManager in every LateUpdate and makes the marker sprite match the answer, so a
 * direct OnShow or OnHide call holds only until the next LateUpdate. Without a sprite every step
 * is a no-op.
 */
#include "board/HeroSelected.h"

#include "board/SelectedHelper.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "heroes/Hero.h"
#include "match/BattleManager.h"

void HeroSelected::SetSprite(engine::SpriteRenderer* sprite) { _sprite = sprite; }

void HeroSelected::Start() {
    SelectedHelper::SetHeroSelected(this);
    // Hides the sprite at once, so it does not show before the first LateUpdate has checked for a
    // hero.
    OnHide();
}

void HeroSelected::LateUpdate() {
    Hero* hero = BattleManager::Instance()->HeroSelected();
    if (!hero) {
        OnHide();
        return;
    }
    OnShow();
    if (engine::SpriteRenderer* s = _sprite.Get()) s->transform()->SetPosition(hero->transform()->position() + _offset);
}

void HeroSelected::OnShow() {
    if (engine::SpriteRenderer* s = _sprite.Get()) s->gameObject()->SetActive(true);
}

void HeroSelected::OnHide() {
    if (engine::SpriteRenderer* s = _sprite.Get()) s->gameObject()->SetActive(false);
}

bool HeroSelected::IsShown() const {
    engine::SpriteRenderer* s = _sprite.Get();
    return s && s->gameObject()->activeSelf();
}
