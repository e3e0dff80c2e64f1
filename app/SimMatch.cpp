/*
 * Plays whole matches for a named bot and packs the end state into a SimResult. The constructor
 * sets up the engine once; each Play then resets the game's statics, seeds the random numbers,
 * chooses the level, loads the scene and lets the bot act through a console of its own. Because
 * the level, content and managers are static, matches must follow one another and cannot overlap.
 * A match that could not be played to an end is told by the text in the result's error.
 */
#include "SimMatch.h"

#include <chrono>
#include <set>

#include "BotPlayer.h"
#include "Console.h"
#include "ConsoleOutput.h"
#include "HudConsole.h"
#include "MatchConsole.h"
#include "ShopConsole.h"
#include "engine/app/Display.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "heroes/Hero.h"
#include "match/BattleManager.h"
#include "match/GameContent.h"
#include "match/GameManager.h"
#include "match/GameStatics.h"
#include "scenes/BootScene.h"
#include "scenes/MainGameScene.h"
#include "traits/ClassHeroHepler.h"
#include "traits/SpeciesHelper.h"
#include "ui/UITopHud.h"

namespace ct {

namespace {

/// The trait tiers active on the player's board, as the trait panels show them ("Giant 2").
std::vector<std::string> ActiveTraits() {
    std::set<std::string> seen;
    std::vector<std::string> out;
    // The set only answers whether a name was seen; the vector keeps the order of first
    // appearance.
    auto add = [&](std::string name) {
        if (seen.insert(name).second) out.push_back(std::move(name));
    };
    for (const ClassActiveInfo& row : ClassHeroHepler::Datas())
        if (row.IsActive() && row.IsHas())
            add(std::string(ToString(row.ClassHero())) + (ClassHeroHepler::IsSpecical(row.ClassHero()) ? "" : " " + std::to_string(row.CountMin())));
    // Species rows show CountActive where class rows show CountMin; special ones of either kind
    // stand without a number.
    for (const SpeciesActiveInfo& row : SpeciesHelper::Datas())
        if (row.IsActive() && row.IsHas())
            add(std::string(ToString(row.SpeciesType())) + (SpeciesHelper::IsSpecial(row.SpeciesType()) ? "" : " " + std::to_string(row.CountActive())));
    return out;
}

}  // namespace

SimMatch::SimMatch(std::shared_ptr<const GameContent> content) : _content(std::move(content)), _sink(std::fopen("/dev/null", "w")) {
    engine::Display::Init({engine::Display::Mode::Headless});
    engine::AudioSystem::Init(true);
    engine::Input::Install();
    engine::EventSystem::Install();
}

SimMatch::~SimMatch() {
    GameStatics::ResetAll();
    // fopen may have returned null, which fclose must not be given.
    if (_sink) std::fclose(_sink);
}

SimResult SimMatch::Play(const std::string& bot, IdMapSelection map, int level, uint32_t seed) {
    const auto start = std::chrono::steady_clock::now();
    SimResult r;
    r.bot = bot;
    r.map = std::string(ToString(map));
    r.level = level;
    r.seed = seed;

    GameStatics::ResetAll();
    engine::Random::SeedAll(seed);
    // Callers count levels from 1 and SelectLevel from 0, so level 3 asks for index 2.
    std::optional<LevelSelected> selected = _content->SelectLevel(map, level - 1);
    if (!selected) {
        r.error = "no level " + std::to_string(level) + " on map " + r.map;
        return r;
    }
    GameManager::levelSelected = *selected;
    GameManager::skipTutorialThisRun = true;
    r.hpStart = selected->levelData->Hp();
    MainGameScene::SetContent({_content->Heroes(), _content->ExpTable(), _content->Times(), nullptr});
    MainGameScene::Register();
    {
        // This block bounds the consoles' lives: they are gone before the final ResetAll. The
        // player is declared last and so is destroyed before the console and output it was given.
        ConsoleOutput out(false, _sink);
        Console console(out);
        MatchConsole matchConsole(console, out);
        ShopConsole shopConsole(console, out);
        HudConsole hudConsole(console, out);
        engine::SceneManager::LoadScene(MainGameScene::kName);
        engine::World::RunFrame();
        BootScene::StartServices();
        // The consoles hear of the scene only after it has had one frame and the services have
        // started.
        matchConsole.OnSceneLoaded();
        hudConsole.OnSceneLoaded();

        std::unique_ptr<BotPlayer> player = BotPlayer::Create(bot, console, out);
        if (!player) {
            r.error = "unknown player '" + bot + "'";
        } else if (auto error = player->Play()) {
            r.error = *error;
        } else {
            // The end state is read here, while the scene and its battle still exist.
            BattleManager* battle = BattleManager::Instance();
            UITopHud* hud = engine::FindObjectOfType<UITopHud>();
            r.hp = battle->HP();
            r.round = battle->Round();
            for (const BotRound& round : player->Rounds()) r.hpByRound.push_back(round.hp);
            for (auto& h : battle->HeroOnBoard())
                if (h) r.heroes.emplace_back(ToString(h->HeroType()));
            r.traits = ActiveTraits();
            // Tested before the HUD's verdict, so a match with no hit points left is lost whatever
            // the HUD shows.
            if (battle->HP() <= 0)
                r.outcome = SimResult::Outcome::Lost;
            else if (hud && hud->MissionPassed())
                r.outcome = SimResult::Outcome::Passed;
            else
                r.error = "the match did not end (round " + std::to_string(r.round) + ")";
        }
    }
    GameStatics::ResetAll();
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return r;
}

}  // namespace ct
