/*
 * Logs the message before looking for the floating text, so it is recorded even when the match has
 * no text to show it.
 */
#include "economy/ShopNotice.h"

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "match/BattleManager.h"
#include "ui/UITextNotification.h"

void ShopNotice::Show(const std::string& text, engine::RectTransform* parent, const engine::Vector3& anchoredPos) {
    engine::Log::Info("notification: {}", text);
    if (UITextNotification* note = BattleManager::Instance()->TextNotification()) note->Show(text, parent, anchoredPos);
}
