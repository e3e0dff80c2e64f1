#pragma once
#include "engine/core/Prefab.h"
#include "match/Singleton.h"

/// The object templates of interface pieces and popups, reached through Instance() once the
/// match's manager (or the start-up) has called Init.
class PrefabsFactory : public SingletonAsset<PrefabsFactory> {
public:
    /// A tick line of a hit-point bar.
    const engine::Prefab& HpLine() const { return _hpLine; }
    const engine::Prefab& ArcherBullet() const { return _archerBullet; }
    /// A level star over a hero.
    const engine::Prefab& Star() const { return _star; }
    /// The floating notification text of a match.
    const engine::Prefab& TextNotification() const { return _textNotification; }
    /// A species row and a class row of the trait panel.
    const engine::Prefab& SpeciesUI() const { return _speciesUI; }
    const engine::Prefab& ClassUI() const { return _classUI; }
    const engine::Prefab& SettingPopup() const { return _settingPopup; }
    /// A small species or class icon over a hero's bars.
    const engine::Prefab& MiniIcon() const { return _miniIcon; }
    const engine::Prefab& PassedMissionPopup() const { return _passMissionPopup; }
    const engine::Prefab& GameOverPopup() const { return _gameOverPopup; }

    void SetHpLine(engine::Prefab p) { _hpLine = std::move(p); }
    void SetArcherBullet(engine::Prefab p) { _archerBullet = std::move(p); }
    void SetStar(engine::Prefab p) { _star = std::move(p); }
    void SetTextNotification(engine::Prefab p) { _textNotification = std::move(p); }
    void SetSpeciesUI(engine::Prefab p) { _speciesUI = std::move(p); }
    void SetClassUI(engine::Prefab p) { _classUI = std::move(p); }
    void SetSettingPopup(engine::Prefab p) { _settingPopup = std::move(p); }
    void SetMiniIcon(engine::Prefab p) { _miniIcon = std::move(p); }
    void SetPassedMissionPopup(engine::Prefab p) { _passMissionPopup = std::move(p); }
    void SetGameOverPopup(engine::Prefab p) { _gameOverPopup = std::move(p); }

    /// Registers this asset as the instance and hands its star to the combat effects.
    void Init() override;

private:
    engine::Prefab _hpLine;
    engine::Prefab _archerBullet;
    engine::Prefab _star;
    engine::Prefab _textNotification;
    engine::Prefab _speciesUI;
    engine::Prefab _classUI;
    engine::Prefab _settingPopup;
    engine::Prefab _miniIcon;
    engine::Prefab _passMissionPopup;
    engine::Prefab _gameOverPopup;
};
