/*
 * Turns three match events into sounds: Awake subscribes the handlers, each handler picks one cue,
 * and Play looks it up in the current art set and does nothing without one. Each Add in Awake
 * needs its matching Remove in OnDestroy, since the subscriptions name this object.
 */
#include "services/ArtSoundCues.h"

#include "match/EventHandler.h"
#include "services/ArtSounds.h"

void ArtSoundCues::Play(ArtConfig::Cue cue) {
    if (const auto& art = ArtConfig::Current()) ArtSounds::PlayOnce(art->CueSound(cue));
}

void ArtSoundCues::Awake() {
    EventHandler::onSellSucess.Add(this, &ArtSoundCues::EventHandler_OnSellSucess);
    EventHandler::onExpUp.Add(this, &ArtSoundCues::EventHandler_OnExpUp);
    EventHandler::onTakeDamageMainPlayer.Add(this, &ArtSoundCues::EventHandler_OnTakeDamageMainPlayer);
}

void ArtSoundCues::OnDestroy() {
    EventHandler::onSellSucess.Remove(this, &ArtSoundCues::EventHandler_OnSellSucess);
    EventHandler::onExpUp.Remove(this, &ArtSoundCues::EventHandler_OnExpUp);
    EventHandler::onTakeDamageMainPlayer.Remove(this, &ArtSoundCues::EventHandler_OnTakeDamageMainPlayer);
}

void ArtSoundCues::EventHandler_OnSellSucess(Hero*) { Play(ArtConfig::Cue::Sell); }

void ArtSoundCues::EventHandler_OnExpUp(int level) {
    // A new match starts the count again; only a rise is a level up.
    if (level > _level && _level > 0) Play(ArtConfig::Cue::LevelUp);
    // Stored on a fall too: levels 3, 1, 2 sound only the 2.
    _level = level;
}

void ArtSoundCues::EventHandler_OnTakeDamageMainPlayer(int, int) { Play(ArtConfig::Cue::CrystalStruck); }
