#pragma once
#include "board/CellPointState.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

class Hero;
namespace engine {
class SpriteRenderer;
}

/// One board cell: who stands on it or is about to arrive, its grid node, and its tint.
class CellPoint : public engine::Behaviour {
public:
    CellPointState State() const { return _state; }
    ::Hero* Hero() const { return _hero.Get(); }
    engine::Vector2Int Node() const { return _node; }
    bool IsEmpty() const { return _state == CellPointState::Empty; }
    bool IsHasPlayer() const { return _state == CellPointState::HasPlayer; }
    bool IsHasNodePlayer() const { return _state == CellPointState::HasPlayerNode; }
    bool IsHasEnemy() const { return _state == CellPointState::HasEnemy; }
    bool IsHasNodeEnemy() const { return _state == CellPointState::HasEnemyNode; }
    void SetDistance(float distance) { _distance = distance; }

    /// Moves the cell, stores its node and re-applies the state so the tint is right from the start.
    void SetPoint(const engine::Vector3& position, engine::Vector2Int node);
    /// Stores the state and tints the sprite; Empty also forgets the hero.
    void SetState(CellPointState state);
    /// Stores the hero; a present hero is placed on the cell and the cell takes its side's state.
    void SetHero(::Hero* hero, bool isJump);
    /// Within half an edge of the centre on x and z, bounds included.
    bool IsOverlap(const engine::Vector3& position) const;
    /// Debug look: green, state unchanged.
    void SetDeteckColor();

    // Touch handling, passed on by the board (prepare-phase dragging, battle information).
    /// True when the press is on this cell and on a player row outside Battle and Waiting.
    bool OnTouchPressed(const engine::Vector3& position);
    void OnTouchBeginCellPointStatePrepare();
    /// True when the point is on this cell; shows the cell marker under a dragged hero.
    bool OnTouchMoved(const engine::Vector3& position);
    /// A drop on this cell; isEnd tells the board whether the cell took the hero.
    void OnTouchReleased(const engine::Vector3& position, bool& isEnd);
    void OnTouchEndCellPointStatePrepare(bool& isEnd);
    bool IsPlayerRow() const;

    /// The colour the cell is tinted with now.
    engine::Color Tint() const { return _tint; }
    /// The tint of a state.
    static engine::Color ColorOf(CellPointState state);
    static constexpr engine::Color kDetectColor = engine::Color::FromBytes(0, 128, 0, 255);

private:
    void ApplyTint(const engine::Color& c);
    void FindSprite();

    CellPointState _state = CellPointState::Empty;
    engine::Vector2Int _node;
    engine::Ref<::Hero> _hero;
    engine::Ref<engine::SpriteRenderer> _spriteRenderer;
    float _distance = 1.f;
    engine::Color _tint = engine::Color::White();
};
