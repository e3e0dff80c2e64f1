#pragma once
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Sequence.h"
#include "ui/ClassPrefab.h"

/// A number that pops up in the world: it grows out of nothing while it rises, pauses, drifts a
/// little higher and finishes. Crystal damage shows with a minus sign, critical hits without.
class FloatTextEffect : public engine::Behaviour, public ClassPrefab<FloatTextEffect> {
public:
    using OnFaded = std::function<void(engine::GameObject*)>;

    static constexpr float kRise = 1.5f;
    static constexpr float kDrift = 1.61f;
    static constexpr float kPause = 0.5f;
    static constexpr float kDriftTime = 0.5f;
    static constexpr float kTailTime = 1.f;
    static constexpr float kDamageDuration = 0.5f;
    static constexpr float kDamageScale = 0.11f;
    static constexpr int kDamageSortOrder = 1000;
    static constexpr float kCritDuration = 0.25f;
    static constexpr float kCritScale = 0.05f;
    /// Coloured, not white: the numbers rise over the white bench tiles and board cells.
    static constexpr engine::Color kDamageColor{1.f, 0.36f, 0.3f, 1.f};
    static constexpr engine::Color kCritColor{1.f, 0.78f, 0.2f, 1.f};

    /// A new number from the template at a world position, or nullptr without a template.
    static FloatTextEffect* Spawn(const engine::Vector3& position);

    /// "-number", from spawnPos moved by up to 0.1 sideways and 0.3 up or down.
    void PlayText(engine::Vector3 spawnPos, int number, int sortOrder, OnFaded onFaded, float duration, float scale,
                  float upHeightScale);
    /// The number without a sign, from spawnPos.
    void PlayFloatCrit(engine::Vector3 spawnPos, int number, int sortOrder, OnFaded onFaded, float duration, float scale,
                       float upHeightScale);

    engine::TextMesh* MyTextMesh();
    /// Removes its own object once the animation ends (set by the template).
    void SetRemoveWhenDone(bool remove) { _removeWhenDone = remove; }
    const engine::Sequence& CurrentSequence() const { return _sequence; }

protected:
    void OnDestroy() override;

private:
    void Play(const engine::Vector3& p, const std::string& text, const engine::Color& color, int sortOrder, OnFaded onFaded,
              float duration, float scale);

    engine::Ref<engine::TextMesh> _textMesh;
    engine::Sequence _sequence;
    bool _removeWhenDone = false;
};
