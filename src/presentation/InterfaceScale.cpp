/*
 * Every change of scale ends in Override, which replaces an unsupported percentage with 100 and
 * hands the canvases a factor, so 125 becomes 1.25.
 */
#include "presentation/InterfaceScale.h"

#include <cstdlib>

#include "engine/ui/Canvas.h"
#include "frontend/GamePrefs.h"
#include "match/ReplayPlayer.h"
#include "services/GameSettings.h"

int InterfaceScale::Stored() {
    const int stored = GamePrefs::GetInt(kPrefKey, 100);
    return IsValid(stored) ? stored : 100;
}

void InterfaceScale::Load() {
    const std::string chosen = GameSettings::Get().GetString(GameSettings::kUiScale);
    // Text that is not a number makes atoi return 0, which Override turns into 100.
    Override(chosen == GameSettings::kUiScaleStored ? Stored() : std::atoi(chosen.c_str()));
}

bool InterfaceScale::Set(int percent) {
    if (!IsValid(percent)) return false;
    // A replay repeats the watched player's taps; none of them may change this player's choice.
    if (!ReplayPlayer::IsPlaying()) GamePrefs::SetInt(kPrefKey, percent);
    Override(percent);
    return true;
}

// _current only ever holds a valid scale, so the last branch is reached from 150 alone.
void InterfaceScale::Cycle() { Set(_current == 100 ? 125 : _current == 125 ? 150 : 100); }

void InterfaceScale::Override(int percent) {
    _current = IsValid(percent) ? percent : 100;
    engine::Canvas::SetInterfaceScale(static_cast<float>(_current) / 100.f);
}

std::string InterfaceScale::Text(int percent) { return std::to_string(percent) + " %"; }

void InterfaceScale::Reset() { Override(100); }
