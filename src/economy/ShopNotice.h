#pragma once
#include <string>

#include "engine/math/Vector.h"

namespace engine {
class RectTransform;
}

/// The one place the shop puts a message on screen: the match's shared floating text (the
/// battle manager's TextNotification), also logged as "notification: <text>".
class ShopNotice {
public:
    static void Show(const std::string& text, engine::RectTransform* parent, const engine::Vector3& anchoredPos);
};
