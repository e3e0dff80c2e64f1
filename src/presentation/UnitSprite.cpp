/*
 * Animates a unit by choosing, once per late update, one picture from five frame lists and putting
 * it on the billboard. Init must run first; the lists are built on first need and then kept.
 * Blows, hits and merges are noticed by comparing the attack count, hit points and level with
 * those of the previous update, which also triggers their sounds. The attack and hit clocks hold
 * -1 while idle. Death is drawn by a separate object that LeaveDeathGhost creates.
 */
#include "presentation/UnitSprite.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/BillboardRenderer.h"
#include "heroes/Entity.h"
#include "heroes/Hero.h"
#include "heroes/UnitAnimator.h"
#include "presentation/AnimationClock.h"
#include "presentation/ArtConfig.h"
#include "presentation/ArtSetup.h"
#include "presentation/AutoDestroyAnimation.h"
#include "presentation/FramePlayer.h"
#include "services/ArtSounds.h"

namespace {
constexpr float kFlash = 0.12f;        // seconds a hit tints the unit
constexpr float kDeathFade = 0.5f;
const engine::Color kFlashTint(1.f, 0.5f, 0.45f, 1.f);

// Clamps the index into the list: with 4 frames, 7 gives the last one and -1 the first. The list
// must not be empty, which Resolve ensures before LateUpdate picks from it.
const engine::ArtImagePtr& Pick(const std::vector<engine::ArtImagePtr>& frames, int i) {
    return frames[static_cast<size_t>(std::clamp(i, 0, static_cast<int>(frames.size()) - 1))];
}
}  // namespace

void UnitSprite::Init(HeroType type, std::shared_ptr<const ArtConfig> art, float bulletTime, bool ranged) {
    _art = std::move(art);
    _hero = _art ? _art->Hero(type) : nullptr;
    _bulletTime = bulletTime;
    // A ranged hero without ranged frames is treated as melee, both here and in the timing
    // LateUpdate uses.
    _ranged = ranged && _hero && !_hero->ranged.empty();
    _billboard = GetComponent<engine::BillboardRenderer>();
    _animator = GetComponent<UnitAnimator>();
}

bool UnitSprite::Resolve() {
    if (_resolved) return true;
    if (!_hero) return false;
    // The bench and the board give a unit its behaviour (and side) as they create it; a model
    // with none (the hero library's) shows the player's colours.
    const Entity* unit = GetComponentInParent<Entity>();
    engine::ArtImage::Look look{kPixelsPerUnit, {0.5f, 0.5f}, ArtSetup::Team(unit ? unit->EntityType() : EntityType::Player), true};
    std::vector<engine::ArtImagePtr> still = ArtSetup::Frames(ArtAnimation{{_hero->unit}}, look);
    auto frames = [&](const ArtAnimation& a) {
        std::vector<engine::ArtImagePtr> f = ArtSetup::Frames(a, look);
        // An animation without pictures shows the still unit picture instead, so no list is empty
        // once the still one exists.
        return f.empty() ? still : f;
    };
    _frames = {frames(_hero->idle), frames(_hero->move), frames(_ranged ? _hero->ranged : _hero->melee), frames(_hero->hit),
               frames(_hero->death)};
    // Without a still picture nothing counts as resolved, and the next call tries again.
    _resolved = !still.empty();
    return _resolved;
}

void UnitSprite::LateUpdate() {
    engine::BillboardRenderer* board = _billboard.Get();
    UnitAnimator* animator = _animator.Get();
    if (!board || !Resolve()) return;
    const float dt = engine::Time::deltaTime();
    const ArtAnimation& attack = _ranged ? _hero->ranged : _hero->melee;

    // A counter is compared, not a state, so a new blow restarts the attack frames even while the
    // previous one is still playing.
    if (animator && animator->AttackCount() != _attacks) {
        _attacks = animator->AttackCount();
        _attackTime = 0.f;
        ArtSounds::PlayOnce(_hero->attackSound);
    } else if (_attackTime >= 0.f) {
        _attackTime += dt;
    }
    // The model is built under its hero and never leaves it: one look-up serves every frame.
    if (!_unitLooked) {
        // A null result is remembered too: a model with no Hero above it is not searched again and
        // skips the level and hit-point checks.
        _unit = GetComponentInParent<Hero>();
        _unitLooked = true;
    }
    if (Hero* hero = _unit.Get()) {
        // Level 0 means none has been seen yet, so the first reading makes no merge sound.
        if (_level > 0 && hero->Level() > _level) ArtSounds::PlayOnce(_art->CueSound(ArtConfig::Cue::Merge));
        _level = hero->Level();
        int hp = hero->HpCmp().Hp();
        // Falling from 50 to 30 starts the hit; falling from 30 to 0 does not, nor does healing or
        // the first reading, when _lastHp is still -1.
        if (_lastHp >= 0 && hp < _lastHp && hp > 0) {
            _hitTime = 0.f;
            ArtSounds::PlayOnce(_hero->hitSound);
        }
        _lastHp = hp;
    }
    if (_hitTime >= 0.f) _hitTime += dt;

    UnitAnimator::State state = animator ? animator->CurrentState() : UnitAnimator::State::Idle;
    bool attacking = _attackTime >= 0.f && _attackTime < _bulletTime + AnimationClock::kFollow;
    if (!attacking) _attackTime = -1.f;
    bool hurt = _hitTime >= 0.f && _hitTime < AnimationClock::OnceLength(_hero->hit);
    if (!hurt) _hitTime = -1.f;

    // The order sets the priority: jump, attack, hit, idle. The attack and hit clocks run on
    // beneath a higher choice, so a blow begun during a jump appears partway through afterwards,
    // not from its first frame.
    if (state == UnitAnimator::State::Jump) {
        _moveTime += dt;
        board->SetImage(Pick(_frames.move, AnimationClock::Loop(_hero->move, _moveTime)));
    } else if (attacking && state != UnitAnimator::State::Dead) {
        board->SetImage(Pick(_frames.attack, AnimationClock::Attack(attack, _attackTime, _bulletTime)));
    } else if (hurt) {
        board->SetImage(Pick(_frames.hit, AnimationClock::Once(_hero->hit, _hitTime)));
    } else {
        _idleTime += dt;
        board->SetImage(Pick(_frames.idle, AnimationClock::Loop(_hero->idle, _idleTime)));
    }
    engine::Color c = engine::Color::White();
    if (_hitTime >= 0.f && _hitTime < kFlash) c = kFlashTint;
    // Only the tint is replaced; the billboard's current opacity is carried over so that a fade
    // set elsewhere survives.
    c.a = board->color().a;
    board->SetColor(c);
}

void UnitSprite::LeaveDeathGhost() {
    const engine::BillboardRenderer* board = _billboard.Get();
    if (!board || !Resolve()) return;
    engine::GameObject* ghost = engine::GameObject::Create("DeathFade");
    ghost->transform()->SetPosition(transform()->position());
    ghost->transform()->SetRotation(transform()->rotation());
    // The ghost has no parent, so the unit's whole world scale becomes its local scale.
    ghost->transform()->SetLocalScale(transform()->lossyScale());
    auto* copy = ghost->AddComponent<engine::BillboardRenderer>();
    copy->SetHeight(board->height());
    copy->SetMaxHeight(board->maxHeight());
    copy->SetAnchor(board->anchor());
    copy->SetFaceForward(true);
    copy->SetShadow(0.35f);
    copy->SetSortingOrder(board->sortingOrder());
    ghost->AddComponent<FramePlayer>()->Play(_hero->death, _frames.death, false, kDeathFade);
    ghost->AddComponent<AutoDestroyAnimation>();
    ArtSounds::PlayOnce(_hero->deathSound);
}
