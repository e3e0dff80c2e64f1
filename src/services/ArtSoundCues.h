#pragma once
#include "engine/core/Behaviour.h"

class Hero;

/// Plays the art set's sounds of game events that have no sound id of their own: a sale, the
/// player's level up and an enemy striking the crystal. Lives on the sound manager's object.
class ArtSoundCues : public engine::Behaviour {
protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void EventHandler_OnSellSucess(Hero* hero);
    void EventHandler_OnExpUp(int level);
    void EventHandler_OnTakeDamageMainPlayer(int rank, int level);
    int _level = 0;
};
