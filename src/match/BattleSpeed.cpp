/*
 * Turns the player's chosen speed into logic steps per frame. The choice lives in the preferences,
 * while _current holds the running match's speed and reaches the engine only between EnterMatch
 * and LeaveMatch.
 */
#include "match/BattleSpeed.h"

#include "engine/core/World.h"
#include "frontend/GamePrefs.h"

int BattleSpeed::Stored() {
    int speed = GamePrefs::GetInt(kKey, 1);
    // A stored 3 falls back to 1.
    return IsValid(speed) ? speed : 1;
}

int BattleSpeed::Current() { return _inMatch ? _current : Stored(); }

bool BattleSpeed::Set(int speed) {
    if (!IsValid(speed)) return false;
    GamePrefs::SetInt(kKey, speed);
    if (_inMatch) Apply(speed);
    return true;
}

void BattleSpeed::Cycle() { Set(Current() == 1 ? 2 : Current() == 2 ? 4 : 1); }

bool BattleSpeed::Override(int speed) {
    if (!IsValid(speed)) return false;
    // Outside a match a valid speed returns true without any effect.
    if (_inMatch) Apply(speed);
    return true;
}

std::string BattleSpeed::Text(int speed) { return std::to_string(speed) + "\u00d7"; }

void BattleSpeed::EnterMatch() {
    _inMatch = true;
    Apply(Stored());
}

void BattleSpeed::LeaveMatch() {
    _inMatch = false;
    _current = 1;
    engine::World::SetStepsPerFrame(1);
}

void BattleSpeed::Apply(int speed) {
    _current = speed;
    engine::World::SetStepsPerFrame(speed);
}
