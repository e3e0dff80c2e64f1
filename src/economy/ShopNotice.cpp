#include "economy/ShopNotice.h"

#include "engine/core/Log.h"

void ShopNotice::Show(const std::string& text, engine::RectTransform*, const engine::Vector3&) {
    engine::Log::Info("notification: {}", text);
}
