#pragma once
#include "engine/core/Prefab.h"

/// The settings popup's template, shared by the main menu and the match: the music switch and
/// the volume slider on their own rows, each beside its label, Close below them and the art
/// set's credit at the foot.
class SettingPopupTemplate {
public:
    static engine::Prefab Build();
};
