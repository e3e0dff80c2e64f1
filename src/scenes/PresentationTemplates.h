#pragma once
#include <string>

#include "engine/core/Prefab.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/EffectRenderer.h"
#include "presentation/EffectsFactory.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

/// The game's own object templates of interface pieces, popups and effects, drawn from the
/// generated sprites and the engine's shapes. Interface templates build under no parent and are
/// placed with SceneObjectHelper::CreateUI; world templates at the origin.
class PresentationTemplates {
public:
    // Interface and world pieces of the template factory.
    static engine::Prefab HpLine();
    static engine::Prefab ArcherBullet();
    static engine::Prefab Star();
    static engine::Prefab TextNotification();
    static engine::Prefab SpeciesUI();
    static engine::Prefab ClassUI();
    static engine::Prefab SettingPopup();
    static engine::Prefab MiniIcon();
    static engine::Prefab PassedMissionPopup();
    static engine::Prefab GameOverPopup();

    /// The effect of a slot of the effect factory.
    static engine::Prefab Effect(EffectsFactory::Slot slot);

    // Small builders the gallery shares.
    /// A short effect drawn from shapes. A positive lifetime removes it on its own (AutoDestroy);
    /// a looping one lives until its owner removes it.
    static engine::Prefab ShapeEffect(const char* name, engine::EffectRenderer::Kind kind, engine::Color color, float duration,
                                      float r0, float r1, bool loop, float lifetime, int count = 12);
    /// A label of the interface.
    static engine::GameObject* Label(engine::Transform* parent, const std::string& text, int size, engine::Vector2 pos,
                                     engine::Vector2 box, bool bold = false, engine::Color color = engine::Color::White());
    /// A rounded panel of the interface.
    static engine::GameObject* Panel(engine::Transform* parent, const std::string& name, engine::Vector2 pos,
                                     engine::Vector2 size, engine::Color color);
};
