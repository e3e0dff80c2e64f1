/*
 * Adds the figures of the last battle to a dump. DumpMeters copies them from BattleMeters on
 * request and keeps nothing itself.
 */
#include "MetersConsole.h"

#include "engine/core/SceneManager.h"
#include "match/BattleMeters.h"
#include "scenes/MainGameScene.h"

namespace ct {

namespace {

using Json = nlohmann::ordered_json;

void DumpMeters(Json& d) {
    engine::Scene* s = engine::SceneManager::GetActiveScene();
    if (!s || s->name() != MainGameScene::kName) {
        d["meters"] = nullptr;
        return;
    }
    Json list = Json::array();
    // With no battle recorded yet the loop is skipped and the list stays empty, which a reader can
    // tell apart from the null written outside a match.
    if (const BattleMeters::Round* last = BattleMeters::Last())
        for (const BattleMeters::Entry& e : last->entries)
            list.push_back(Json{{"type", std::string(ToString(e.type))},
                                {"side", std::string(ToString(e.side))},
                                {"node", Json::array({e.node.x, e.node.y})},
                                {"dealt", e.dealt},
                                {"taken", e.taken},
                                {"healed", e.healed},
                                {"kills", e.kills}});
    d["meters"] = list;
}

}  // namespace

void MetersConsole::Register(Console& console) { console.AddDumpFields(&DumpMeters); }

}  // namespace ct
