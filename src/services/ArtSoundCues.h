#pragma once
#include "engine/core/Behaviour.h"
#include "presentation/ArtConfig.h"

class Hero;

/// Plays the art set's sounds of game events that have no sound id of their own: a sale, the
/// player's level up and an enemy striking the crystal. Lives on the sound manager's object.
class ArtSoundCues : public engine::Behaviour {
public:
    /// Plays a cue directly, for events the bus does not carry (the shop's re-roll).
    static void Play(ArtConfig::Cue cue);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EventHandler_OnSellSucess(Hero* hero);
    void EventHandler_OnExpUp(int level);
    void EventHandler_OnTakeDamageMainPlayer(int rank, int level);
    int _level = 0;
};
