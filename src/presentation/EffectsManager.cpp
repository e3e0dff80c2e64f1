/*
 * Creates the damage-text object and starts its number, giving up with nullptr as soon as the
 * factory, the template or the new object is absent.
 */
#include "presentation/EffectsManager.h"

#include "presentation/EffectsFactory.h"
#include "presentation/IFloatTextEffect.h"
#include "presentation/SceneObjectHelper.h"

engine::GameObject* EffectsManager::PlayDamageTextFx(const engine::Vector3& position, int count,
                                                     const engine::Vector3& offset) {
    EffectsFactory* factory = EffectsFactory::Instance();
    if (!factory || !factory->FxDamageText()) return nullptr;
    engine::GameObject* go = SceneObjectHelper::Create(factory->FxDamageText(), position);
    if (!go) return nullptr;
    // The object stands at position while its text starts at position + offset; without a text
    // component it is still returned.
    if (auto* text = go->GetComponentInChildren<IFloatTextEffect>())
        text->PlayText(position + offset, count, kSortingOrder, nullptr, kDuration, kScale, kUpHeightScale);
    return go;
}
