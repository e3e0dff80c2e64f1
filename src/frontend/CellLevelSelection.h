#pragma once
#include <cstdint>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine
class LevelDataSelection;
class UIShiny;

/// One level of the level screen: its picture, number, round count and status.
class CellLevelSelection : public engine::Behaviour {
public:
    enum class StatusLevel : int32_t { Completed = 0, DoAction = 1, Locked = 2 };

    engine::Ref<engine::Button> button;
    engine::Ref<engine::Image> m_background;
    engine::Ref<engine::Image> m_iconStatus;
    engine::Ref<engine::Image> m_overlapLockedImage;
    engine::Ref<engine::Text> m_textLevel;
    engine::Ref<engine::Text> m_textStatus;
    engine::Ref<engine::Text> m_textCountRound;
    engine::Ref<UIShiny> m_uiShiny;
    engine::SpritePtr m_completed;
    engine::SpritePtr m_doAction;
    engine::SpritePtr m_locked;

    StatusLevel Status() const { return m_statusLevel; }
    /// Sets the status text, icon, locked overlay and shine.
    void SetStatus(StatusLevel status);
    /// "LEVEL n" (n = index + 1), "( r Rounds )" and the level's picture.
    void SetData(const LevelDataSelection& data, int index);

    /// The unlocking rule: levels up to the last one won are completed, the next one is open.
    static StatusLevel StatusFor(int index, int progress);
    static std::string_view StatusText(StatusLevel status);
    static std::string_view ToString(StatusLevel status);

private:
    StatusLevel m_statusLevel = StatusLevel::Locked;
};
