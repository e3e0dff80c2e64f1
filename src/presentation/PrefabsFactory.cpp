#include "presentation/PrefabsFactory.h"

#include "heroes/CombatFx.h"

void PrefabsFactory::Init() {
    SingletonAsset<PrefabsFactory>::Init();
    // Combat places the level stars through its own lookup; the star is ours to give.
    if (_star) CombatFx::Register(CombatFx::Id::Star, _star);
}
