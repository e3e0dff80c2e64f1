#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "heroes/EntityType.h"

/// A unit's hit point bar: a frame, a fill scaled horizontally (the frame's first child), and a
/// divider line per segment of 250 hit points.
class HpViewComponent : public engine::Behaviour {
public:
    static constexpr float ScaleMax = 1.f;
    static constexpr int HpBase = 250;
    /// Most divider lines a bar draws.
    static constexpr int kMaxLines = 12;

    struct Layout {
        engine::Ref<engine::SpriteRenderer> spriteRender;
        engine::Ref<engine::Transform> parentLine;
        engine::SpritePtr playerSprite, enemySprite;
        engine::Prefab hpLine;
        /// The fill's colour on each side.
        engine::Color playerFill = engine::Color::FromBytes(80, 200, 90);
        engine::Color enemyFill = engine::Color::FromBytes(220, 60, 50);
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }

    void Construct(int totalHp, EntityType type);
    void OnHpChanged(int hp);
    /// Segments of a bar of totalHp (250 each, rounded up).
    static int SegmentCount(int totalHp);
    /// Places count divider lines (clamped to 1..12); one segment draws none.
    void CreatLine(int factor);

    float FillScale() const;
    int TotalHp() const { return _totalHp; }
    float MaxPos() const { return _maxPos; }

private:
    Layout _ui;
    float _minPos = 0.f;
    float _maxPos = 0.f;
    int _totalHp = 0;
};
