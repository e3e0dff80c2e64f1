#include "board/CellPoint.h"

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "heroes/Entity.h"
#include "heroes/Hero.h"

using engine::Color;

Color CellPoint::ColorOf(CellPointState state) {
    switch (state) {
        case CellPointState::Empty: return Color::FromBytes(255, 255, 255, 255);
        case CellPointState::HasPlayer: return Color::FromBytes(0, 0, 255, 255);
        case CellPointState::HasPlayerNode: return Color::FromBytes(255, 255, 0, 255);
        case CellPointState::HasEnemy: return Color::FromBytes(255, 0, 0, 255);
        case CellPointState::HasEnemyNode: return Color::FromBytes(255, 192, 203, 255);
    }
    return Color::White();
}

void CellPoint::SetPoint(const engine::Vector3& position, engine::Vector2Int node) {
    transform()->SetPosition(position);
    FindSprite();
    _node = node;
    SetState(_state);
}

void CellPoint::SetState(CellPointState state) {
    if (!_spriteRenderer) FindSprite();
    _state = state;
    ApplyTint(ColorOf(state));
    if (state == CellPointState::Empty) _hero.Reset();
}

void CellPoint::SetHero(::Hero* hero, bool isJump) {
    _hero = hero;
    if (!hero) return;
    engine::Vector3 position = transform()->position();
    hero->SetBackPosition(position);
    Entity* unit = hero->Entity();
    unit->SetPosition(position, _node, isJump);
    SetState(unit->EntityType() == EntityType::Enemy ? CellPointState::HasEnemy : CellPointState::HasPlayer);
}

bool CellPoint::IsOverlap(const engine::Vector3& position) const {
    engine::Vector3 c = transform()->position();
    float half = _distance * 0.5f;
    return position.z >= c.z - half && position.z <= c.z + half && position.x >= c.x - half && position.x <= c.x + half;
}

void CellPoint::SetDeteckColor() { ApplyTint(kDetectColor); }

void CellPoint::FindSprite() { _spriteRenderer = GetComponentInChildren<engine::SpriteRenderer>(true); }

void CellPoint::ApplyTint(const Color& c) {
    _tint = c;
    if (_spriteRenderer) _spriteRenderer->SetColor(c);
}
