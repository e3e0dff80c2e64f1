/*
 * Adds sound controls to Popup, which supplies the opening transition, closing and removal.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Scrollbar.h"
#include "ui/Popup.h"

/// The settings popup: the music volume and the music switch.
class SettingPopup : public Popup {
public:
    struct Layout {
        engine::SpritePtr onIcon, offIcon;
        engine::Ref<engine::Scrollbar> volumeScrol;
        engine::Ref<engine::Image> onOffIcon;
    };
    void SetLayout(Layout layout) { _ui = std::move(layout); }

    void OnVolumeChange(float value);
    void OnOffMusic();
    void OnExit() { OnClickPopupBackground(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ShowIcon(bool on);
    Layout _ui;
    // Handle returned by AddListener; 0 means none was registered, and OnDestroy then skips the
    // removal.
    int _listener = 0;
};
