/*
 * Prepares species and class looks for shop widgets, using plain tinted shapes for classes when no
 * sprite factory exists.
 */
#include "economy/ShopText.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "presentation/SpritesFactory.h"
#include "ui/SpeciesTint.h"

// Works on a copy of the name, so the shared name table stays untouched.
std::string ShopText::SpeciesLines(SpeciesHero species) {
    std::string text(ToString(species));
    for (char& c : text)
        if (c == '_') c = '\n';
    return text;
}

void ShopText::SetSpeciesIcon(engine::Image* image, SpeciesHero species) {
    if (image) SpeciesTint::Attach(image->gameObject(), species, SpeciesTint::Look::Icon);
}

void ShopText::SetClassIcon(engine::Image* image, ClassHero heroClass) {
    if (!image) return;
    if (SpritesFactory* sprites = SpritesFactory::Instance()) {
        image->SetSprite(sprites->GetClass(heroClass));
        // White clears a tint that an earlier fallback may have left on the image.
        image->SetColor(engine::Color::White());
        return;
    }
    engine::SpriteAtlas::AddBuiltins();
    image->SetSprite(engine::SpriteAtlas::Get("rounded"));
    static const engine::Color kClassColors[] = {
        engine::Color::FromBytes(120, 150, 200), engine::Color::FromBytes(110, 180, 90), engine::Color::FromBytes(200, 90, 70),
        engine::Color::FromBytes(90, 90, 110),   engine::Color::FromBytes(150, 100, 220), engine::Color::FromBytes(240, 230, 170),
        engine::Color::FromBytes(180, 180, 200), engine::Color::FromBytes(120, 40, 120),  engine::Color::FromBytes(230, 190, 60)};
    // The colours are indexed by the enum's numeric value, so reordering ClassHero shifts them.
    // Values outside 0 to 8 get grey instead of reading past the array.
    const int i = static_cast<int>(heroClass);
    image->SetColor(i >= 0 && i < 9 ? kClassColors[i] : engine::Color::FromBytes(160, 160, 160));
}
