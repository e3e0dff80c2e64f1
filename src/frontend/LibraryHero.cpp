/*
 * Runs the hero library screen: a filtered list of heroes, and the details, model and stats of the
 * selected one. A filter click replaces the list through List, which selects the first cell; the
 * carousel's selection event then reaches OnSelectionChanged, which fills the panel and resets the
 * level to 1. The level buttons change only the level, then redraw stars and stats for the hero
 * remembered in _shown. Start must store the holder's default pose and attach the listeners before
 * it opens the first list.
 */
#include "frontend/LibraryHero.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/CarouselView.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/CellHeroInfo.h"
#include "frontend/SceneLoader.h"
#include "heroes/Configs.h"
#include "heroes/HeroConfig.h"
#include "heroes/HeroFactory.h"
#include "presentation/SceneObjectHelper.h"
#include "presentation/SpritesFactory.h"
#include "presentation/UIAnchorMoveY.h"
#include "ui/SpeciesTint.h"
#include "ui/UIScaleHeroConfig.h"
#include "ui/UITextNotification.h"

namespace {
// Upper limit for the next-level button; the lower limit is 1.
constexpr int kMaxLevel = 3;
}

std::string LibraryHero::DamageText(int minDamage, int maxDamage) {
    return std::to_string(minDamage) + "-" + std::to_string(maxDamage);
}

std::string LibraryHero::FloatText(float value) {
    char buf[32];
    // to_chars writes the shortest text that reads back as the same float, whatever the locale:
    // 1.5 gives "1.5" and 2 gives "2". It adds no terminator, so the string is built from the
    // returned end.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc{} ? std::string(buf, end) : std::string("0");
}

// Any widget may be null and is then skipped, so a caller can pass just those it has. The class
// icon also keeps its sprite while there is no SpritesFactory instance.
void LibraryHero::ShowIdentity(const HeroConfig& config, engine::Text* name, engine::Image* iconClass, engine::Text* className,
                               engine::Text* descriptionClass, engine::Image* iconSpecs, engine::Text* specsName,
                               engine::Text* descriptionSpecs) {
    if (name) name->SetText(config.HeroName());
    SpritesFactory* sprites = SpritesFactory::Instance();
    if (iconClass && sprites) iconClass->SetSprite(sprites->GetClass(config.Class()));
    if (className) className->SetText(DisplayName(config.Class()));
    if (descriptionClass) descriptionClass->SetText(Configs::GetClassInfo(config.Class()));
    // The species icon gets its look from a SpeciesTint attached to its object, not from a sprite
    // set here.
    if (iconSpecs) SpeciesTint::Attach(iconSpecs->gameObject(), config.Species(), SpeciesTint::Look::Icon);
    if (specsName) specsName->SetText(DisplayName(config.Species()));
    if (descriptionSpecs) descriptionSpecs->SetText(Configs::GetSpecisesInfo(config.Species()));
}

void LibraryHero::ShowLevelStats(const HeroData& data, engine::Text* hp, engine::Text* armor, engine::Text* attack) {
    if (hp) hp->SetText(std::to_string(data.Hp()));
    if (armor) armor->SetText(FloatText(data.Armor()));
    if (attack) attack->SetText(DamageText(data.DamageMin(), data.DamageMax()));
}

void LibraryHero::Start() {
    // Gives SetFilter a current button to hide on its first call.
    m_currentFilter = m_allButton;
    if (m_stars)
        for (int i = 0; i < m_stars->transform()->childCount(); ++i) m_stars->transform()->GetChild(i)->gameObject()->SetActive(false);
    if (m_posHero) {
        // This pose is what OnSelectionChanged returns to for heroes without a scaler entry, so it
        // must be read before any selection moves the holder.
        engine::Transform* t = m_posHero->transform();
        m_posHeroDefault = t->localPosition();
        m_scaleHeroDefault = t->localScale();
        m_rotateDefault = t->localEulerAngles();
    }
    if (engine::CarouselView* view = m_scrollView.Get()) {
        view->onSelectionChanged.AddListener(this, [this](int index) { OnSelectionChanged(index); });
        // The lookup reads m_configs at call time, so one binding serves every later filter.
        CellHeroInfo::Bind(view, this, [this](int index) -> const HeroConfig* {
            return index >= 0 && index < static_cast<int>(m_configs.size()) ? m_configs[static_cast<size_t>(index)] : nullptr;
        });
    }
    // Comes last, because it selects a cell and the listeners above must already be attached to
    // hear it.
    OnAllClicked();
}

void LibraryHero::SetFilter(UIAnchorMoveY* button, const std::string& name) {
    // Hide comes before Show so that clicking the active filter again, as Start does with the
    // "all" button, still ends with it shown.
    if (UIAnchorMoveY* current = m_currentFilter.Get()) current->Hide();
    if (button) button->Show();
    m_currentFilter = button;
    _filter = name;
}

void LibraryHero::List(std::vector<HeroConfig*> configs) {
    // The new list must be in place before the view is told its size, since filling cells looks
    // heroes up here.
    m_configs = std::move(configs);
    if (engine::CarouselView* view = m_scrollView.Get()) {
        view->SetTotalCount(static_cast<int>(m_configs.size()));
        view->SetScrollPosition(0.f);
        view->SelectCell(0);  // nothing when the list is empty
    }
}

void LibraryHero::OnAllClicked() {
    SetFilter(m_allButton.Get(), "all");
    engine::Log::Info("OnAllClicked");
    List(m_heroFactory ? m_heroFactory->GetConfigs() : std::vector<HeroConfig*>{});
    ShowStars();
}

void LibraryHero::OnRankClicked(int rank) {
    engine::Log::Info("OnRank{}Clicked", rank);
    UIAnchorMoveY* buttons[] = {m_rank1Button.Get(), m_rank2Button.Get(), m_rank3Button.Get(), m_rank4Button.Get()};
    // Guards the array index below: ranks 1 to 4 map to entries 0 to 3. Any other rank leaves the
    // filter and list unchanged.
    if (rank < 1 || rank > 4) return;
    SetFilter(buttons[rank - 1], "rank" + std::to_string(rank));
    List(m_heroFactory ? m_heroFactory->GetDataBuyRank(rank) : std::vector<HeroConfig*>{});
}

void LibraryHero::OnSelectionChanged(int index) {
    // An index outside the current list is ignored, and the panel keeps what it shows.
    if (index < 0 || index >= static_cast<int>(m_configs.size())) return;
    m_index = index;
    const HeroConfig* config = m_configs[static_cast<size_t>(index)];
    _shown = config;
    ShowIdentity(*config, m_textName.Get(), m_iconClass.Get(), m_className.Get(), m_descriptionClass.Get(), m_iconSpecs.Get(),
                 m_specsName.Get(), m_descriptionSpecs.Get());
    // Each newly selected hero starts at level 1; this must precede ShowStats, which reads the
    // level.
    m_level = 1;
    ShowStats();
    // Attack speed comes from the config and not from the level data, so the level buttons need
    // not refresh it.
    if (m_attackSpeed) m_attackSpeed->SetText(FloatText(config->AttackSpeed()));

    if (m_heroModel) engine::Object::Destroy(m_heroModel.Get());
    // Cleared at once, so no reference to the destroyed model remains if the new hero has no
    // prefab.
    m_heroModel.Reset();
    if (engine::GameObject* holder = m_posHero.Get()) {
        const engine::Prefab* prefab = m_heroFactory ? m_heroFactory->GetPrefab(config->HeroID()) : nullptr;
        if (prefab && *prefab) {
            if (engine::GameObject* model = SceneObjectHelper::Create(*prefab, holder->transform())) {
                // The model sits neutrally inside the holder; placement and size per hero are
                // applied to the holder below.
                model->transform()->SetLocalEulerAngles(engine::Vector3(0.f));
                model->transform()->SetLocalPosition(engine::Vector3(0.f));
                model->transform()->SetLocalScale(engine::Vector3(1.f));
                m_heroModel = model;
            }
        }
        // All three parts of the pose are set on each selection, so nothing carries over from the
        // previous hero. A scaler entry replaces scale and position, but rotation always returns
        // to the default.
        engine::Transform* t = holder->transform();
        t->SetLocalEulerAngles(m_rotateDefault);
        const HeroUIScaler* entry = m_scalerConfig ? m_scalerConfig->GetByType(config->HeroID()) : nullptr;
        t->SetLocalScale(entry ? engine::Vector3(entry->scale) : m_scaleHeroDefault);
        t->SetLocalPosition(entry ? entry->pos : m_posHeroDefault);
    }
    ShowStars();
}

void LibraryHero::ShowStats() {
    // Before the first selection there is no hero to read stats from.
    if (!_shown) return;
    ShowLevelStats(_shown->GetData(m_level).Hero(), m_hp.Get(), m_armor.Get(), m_attack.Get());
}

void LibraryHero::ShowStars() {
    if (!m_stars) return;
    engine::Transform* stars = m_stars->transform();
    // Level 2 turns on children 0 and 1 and turns off the rest.
    for (int i = 0; i < stars->childCount(); ++i) stars->GetChild(i)->gameObject()->SetActive(i < m_level);
}

void LibraryHero::OnNextLevelClicked() {
    // At level 3 the level stays as it is, and the redraw below shows the same values.
    if (m_level < kMaxLevel) ++m_level;
    ShowStars();
    ShowStats();
}

void LibraryHero::OnPrevLevelClicked() {
    if (m_level > 1) --m_level;
    ShowStars();
    ShowStats();
}

void LibraryHero::OnArtifactClicked() {
    // The notice is anchored to the artifact button, or to this screen when the button is not set.
    if (m_notify) m_notify->Show("Coming soon", m_buttonArtifact ? m_buttonArtifact->transform() : transform(), {0.f, -90.f, 0.f});
}

void LibraryHero::OnBackClicked() {
    // The holder and the screen are hidden before the menu scene is requested.
    if (m_posHero) m_posHero->SetActive(false);
    gameObject()->SetActive(false);
    SceneLoader::Instance()->LoadScene("MainMenu");
}
