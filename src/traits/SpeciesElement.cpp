#include "traits/SpeciesElement.h"

#include "traits/TraitTier.h"

void SpeciesElement::Construct(int count) {
    // Other counts keep the figure (0 on the fresh object of each activation).
    const int tier = TraitTier(count);
    if (tier == 1) _factorArmorMagicBonus = FactorArmorMagicBonusTwoElement;
    if (tier == 2) _factorArmorMagicBonus = FactorArmorMagicBonusFourElement;
}
