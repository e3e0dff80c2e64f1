/*
 * Spawns floating numbers and animates them with one tween sequence: grow and rise, pause, drift,
 * then report completion. PlayText and PlayFloatCrit differ in color, prefix and scatter, and both
 * end in Play. The sequence belongs to the component, which kills it on replay and on destruction.
 */
#include "ui/FloatTextEffect.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"
#include "presentation/SceneObjectHelper.h"

FloatTextEffect* FloatTextEffect::Spawn(const engine::Vector3& position) {
    if (!GetPrefab()) return nullptr;
    engine::GameObject* go = SceneObjectHelper::Create(GetPrefab(), position);
    return go ? go->GetComponentInChildren<FloatTextEffect>(true) : nullptr;
}

engine::TextMesh* FloatTextEffect::MyTextMesh() {
    // Looked up on first use and kept; the search also covers inactive children.
    if (!_textMesh) _textMesh = GetComponentInChildren<engine::TextMesh>(true);
    return _textMesh.Get();
}

void FloatTextEffect::OnDestroy() {
    _sequence.Kill();
    SceneObjectHelper::KillTweens(gameObject());
}

void FloatTextEffect::PlayText(engine::Vector3 spawnPos, int number, int sortOrder, OnFaded onFaded, float duration,
                               float scale, float) {
    // Random scatter keeps several hits on one spot from covering each other exactly. A hit of 25
    // reads "-25".
    spawnPos.x += engine::Random::Range(-0.1f, 0.1f);
    spawnPos.y += engine::Random::Range(-0.3f, 0.3f);
    std::string text("-");
    text.append(std::to_string(number));  // appended: concatenating temporaries trips a false optimiser warning
    Play(spawnPos, text, kDamageColor, sortOrder, std::move(onFaded), duration, scale);
}

void FloatTextEffect::PlayFloatCrit(engine::Vector3 spawnPos, int number, int sortOrder, OnFaded onFaded, float duration,
                                    float scale, float) {
    // Critical numbers appear exactly at the given position and carry no minus sign.
    Play(spawnPos, std::to_string(number), kCritColor, sortOrder, std::move(onFaded), duration, scale);
}

void FloatTextEffect::Play(const engine::Vector3& p, const std::string& text, const engine::Color& color, int sortOrder,
                           OnFaded onFaded, float duration, float scale) {
    using engine::Tween;
    if (engine::TextMesh* mesh = MyTextMesh()) {
        mesh->SetSortingOrder(sortOrder);
        mesh->SetText(text);
        mesh->SetColor(color);
    }
    engine::Transform* t = transform();
    t->SetPosition(p);
    t->SetLocalScale(engine::Vector3(0.f));
    // A replay on the same object must stop the old sequence first, or both would write its
    // position and scale.
    _sequence.Kill();
    _sequence = Tween::NewSequence();
    _sequence.SetTarget(gameObject());
    // Tweens the height alone: x and z are read back at each step, so other movement on those axes
    // is kept. The checked reference turns both callbacks into no-ops once the transform is gone.
    auto riseTo = [t](float y, float time) {
        engine::Ref<engine::Transform> r = t;
        return Tween::To(
            t, [r] { return r ? r->position().y : 0.f; },
            [r](float v) {
                if (!r) return;
                engine::Vector3 pos = r->position();
                r->SetPosition({pos.x, v, pos.z});
            },
            y, time);
    };
    _sequence.Append(riseTo(p.y + kRise, duration));
    // Joined, so the growth runs at the same time as the first rise and not after it.
    _sequence.Join(Tween::DOScale(t, scale, duration).SetEase(engine::Ease::OutBack));
    _sequence.AppendInterval(kPause);
    // The tail value runs 1 to 0 and changes nothing on screen; it only gives the step its second.
    _sequence.Append(riseTo(p.y + kDrift, kDriftTime));
    // Inserted at the end of the rise, so it runs alongside the pause and the drift.
    _sequence.Insert(duration, Tween::Float(1.f, 0.f, kTailTime, [](float) {}));
    engine::Ref<FloatTextEffect> self = this;
    _sequence.OnComplete([self, onFaded = std::move(onFaded)] {
        if (!self) return;
        // The callback comes before Destroy so that it still receives a usable object. Without
        // _removeWhenDone the object stays, and whoever holds it decides what happens next.
        if (onFaded) onFaded(self->gameObject());
        if (self->_removeWhenDone) engine::Object::Destroy(self->gameObject());
    });
}
