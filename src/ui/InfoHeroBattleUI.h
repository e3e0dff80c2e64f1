#pragma once
#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/ClassSpeciesHeroBbattleUI.h"
#include "ui/UIBase.h"

class Hero;

/// The hero information panel: opened by touching a unit on the board, it slides in with the
/// unit's model or portrait, stars, name, class and species, hit points, armour and damage, the
/// bonuses from traits in green.
class InfoHeroBattleUI : public UIBase {
public:
    struct Layout {
        engine::Ref<ClassSpeciesHeroBbattleUI> classSpecies;
        std::array<engine::Ref<engine::GameObject>, 3> stars;
        engine::Ref<engine::Text> txtHp, txtDamage, txtArmor, txtName, txtClassSpecies;
        engine::Ref<engine::Transform> plane;
        engine::Ref<engine::RectTransform> panel;
        /// Drawn when the type has no display model: a badge in the species colour with the class glyph.
        engine::Ref<engine::Image> portrait;
        engine::Ref<engine::Text> portraitGlyph;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }

    static constexpr float kShownY = -8.f;
    static constexpr float kSlideTime = 0.2f;

    void OnShow(bool isShow, Hero* hero);
    bool IsShow() const { return _isShow; }
    Hero* ShownHero() const { return _hero.Get(); }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ShowModel(Hero* hero);
    Layout _ui;
    engine::TweenHandle _tween;
    engine::Ref<Hero> _hero;
    int _lastType = -1;
    engine::Ref<engine::GameObject> _modelHero;
    bool _isShow = false;
};
