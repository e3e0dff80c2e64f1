#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace engine {
class SpriteRenderer;
}

/// The marker of the cell under a dragged hero: the allowed look on the player's rows, the
/// forbidden look on the enemy's. Hides itself whenever no hero is picked up.
class CellSelected : public engine::Behaviour {
public:
    /// The two looks are tints of one sprite.
    void SetLooks(engine::SpriteRenderer* sprite, const engine::Color& cellPlayer, const engine::Color& cellEnemy);
    void Show(const engine::Vector3& position, bool isPlayer);
    void Hide();
    bool IsShown() const;
    /// Which look shows now (meaningful while shown).
    bool IsPlayerLook() const { return _isPlayerLook; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::SpriteRenderer> _sprite;
    engine::Color _cellPlayer = engine::Color::FromBytes(90, 220, 120, 200);
    engine::Color _cellEnemy = engine::Color::FromBytes(230, 70, 60, 200);
    bool _isPlayerLook = true;
};
