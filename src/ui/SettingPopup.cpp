/*
 * Connects the volume bar and music switch to SoundManager, the global listener volume and the
 * saved preference. Start loads the current state into the controls; later changes flow outwards
 * from them.
 */
#include "ui/SettingPopup.h"

#include "engine/audio/AudioSystem.h"
#include "frontend/GamePrefs.h"
#include "services/SoundManager.h"

void SettingPopup::Start() {
    SoundManager* sound = SoundManager::Instance();
    if (engine::Scrollbar* bar = _ui.volumeScrol.Get()) {
        _listener = bar->onValueChanged.AddListener(this, [this](float v) { OnVolumeChange(v); });
        // Set without notifying, so showing the stored volume does not run OnVolumeChange.
        bar->SetValueWithoutNotify(sound->MusicVolume());
    }
    const bool on = GamePrefs::MusicEnabled();
    sound->SetMusicEnabled(on);
    engine::AudioListener::SetVolume(on ? 1.f : 0.f);
    ShowIcon(on);
}

void SettingPopup::OnDestroy() {
    if (_ui.volumeScrol && _listener) _ui.volumeScrol->onValueChanged.RemoveListener(_listener);
    // The base version must still run, since it kills the transition sequence.
    Popup::OnDestroy();
}

void SettingPopup::ShowIcon(bool on) {
    if (_ui.onOffIcon) _ui.onOffIcon->SetSprite(on ? _ui.onIcon : _ui.offIcon);
}

void SettingPopup::OnVolumeChange(float value) {
    SoundManager::Instance()->SetMusicVolume(value);
    engine::AudioListener::SetVolume(value);
}

void SettingPopup::OnOffMusic() {
    // The new state is the opposite of the saved preference, which is written back below so the
    // next toggle flips again.
    const bool on = !GamePrefs::MusicEnabled();
    ShowIcon(on);
    SoundManager::Instance()->SetMusicEnabled(on);
    engine::AudioListener::SetVolume(on ? 1.f : 0.f);
    GamePrefs::SetMusicEnabled(on);
}
