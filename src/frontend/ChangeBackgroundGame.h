#pragma once
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace engine {
class SpriteRenderer;
}
class BackgroundScaler;

/// Puts the selected map's match background into the match scene's background renderer and has
/// the scaler fit it to the view. Without a selected map the scene's own background stays.
class ChangeBackgroundGame : public engine::Behaviour {
public:
    engine::Ref<engine::SpriteRenderer> m_renderer;
    engine::Ref<BackgroundScaler> m_scaler;

protected:
    void Start() override;
};
