#pragma once
#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector.h"
#include "frontend/IdMapSelection.h"
#include "heroes/ClassHero.h"
#include "heroes/HeroType.h"
#include "presentation/HeroArt.h"
#include "services/MusicID.h"
#include "services/SoundID.h"

/// data/art.json: which pictures and sounds of the packaged art set the game shows and plays.
/// Paths are relative to the set's install folder. Checked whole at start-up like every data
/// file; whether the set itself is installed is a separate matter (the game then falls back).
class ArtConfig {
public:
    static constexpr const char* kFile = "art.json";
    /// The credit the settings popup shows for the art set.
    static constexpr const char* kCredits =
        "Art, sounds and music: The Battle for Wesnoth 1.16 (wesnoth-1.16-data, -music), GPL-2.0-or-later";
    enum class Effect { LevelUp, Hit, Crit, Revival, LifeSteal, Merge, Count };
    /// Game events that have a sound of the set but no sound id.
    enum class Cue { Sell, LevelUp, Merge, CrystalStruck, Reroll, Count };
    struct MapArt {
        std::string landscape, ground;
        /// What the landscape's cards and backdrops keep in view when they cut it to their
        /// shape ([x, y], 0..1 from the top-left; the middle when not given).
        engine::Vector2 focus{0.5f, 0.5f};
    };

    /// The checked mapping, or one message "art.json: place: problem".
    static std::shared_ptr<const ArtConfig> Parse(const std::string& text, std::string& error);
    static std::shared_ptr<const ArtConfig> LoadFile(const std::string& contentDir, std::string& error);

    /// The mapping of the run (set at start-up), or nullptr.
    static const std::shared_ptr<const ArtConfig>& Current() { return _current; }
    static void SetCurrent(std::shared_ptr<const ArtConfig> art) { _current = std::move(art); }

    const HeroArt* Hero(HeroType t) const;
    const MapArt* Map(IdMapSelection m) const;
    const std::string& MenuLandscape() const { return _menuLandscape; }
    const std::string& Music(MusicID id) const;
    const std::string& Sound(SoundID id) const;
    const ArtAnimation& EffectFrames(Effect e) const { return _effects[static_cast<size_t>(e)]; }
    const std::string& CueSound(Cue c) const { return _cues[static_cast<size_t>(c)]; }
    const std::string& Crystal() const { return _crystal; }
    const std::string& Coin() const { return _coin; }
    /// Empty when the class keeps its painted glyph.
    const std::string& ClassIcon(ClassHero c) const;
    /// Every path the mapping names (the start-up check of an installed set).
    std::vector<std::string> AllPaths() const;

private:
    std::map<HeroType, HeroArt> _heroes;
    std::map<IdMapSelection, MapArt> _maps;
    std::string _menuLandscape;
    std::array<std::string, static_cast<size_t>(MusicID::Count)> _music;
    std::array<std::string, static_cast<size_t>(SoundID::Count)> _sounds;
    std::array<ArtAnimation, static_cast<size_t>(Effect::Count)> _effects;
    std::array<std::string, static_cast<size_t>(Cue::Count)> _cues;
    std::string _crystal, _coin;
    std::map<ClassHero, std::string> _classIcons;
    static inline std::shared_ptr<const ArtConfig> _current;
};
