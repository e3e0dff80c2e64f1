#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RendererComponent.h"
#include "engine/ui/Canvas.h"

namespace engine {

void SceneRenderer::Build(DrawList& list, const Camera* camera) {
    World::RunWillDraw();
    list.Clear();
    if (camera) {
        // Tiers: the still ground (kept drawn by the backends), ground that animates, the rest.
        struct Entry {
            RendererComponent* r;
            int tier;
            int order;
            float depth;
        };
        // Their room is kept from frame to frame (per thread: simulations build lists on their
        // workers); what they hold is only for this call.
        static thread_local std::vector<RendererComponent*> found;
        static thread_local std::vector<Entry> entries;
        // Renderers on active objects in hierarchy order (it breaks the sort's ties), found by
        // their flag rather than a type look-up per component.
        for (Scene* s : SceneManager::LoadedScenes())
            for (GameObject* root : s->GetRootGameObjects())
                World::VisitTree(root, false, [](GameObject* go) {
                    for (const auto& c : go->Components())
                        if (c->IsAlive() && c->isRenderer()) found.push_back(static_cast<RendererComponent*>(c.get()));
                });
        RenderContext ctx(*camera, list);
        for (RendererComponent* r : found) {
            if (!r->enabled()) continue;
            const int tier = r->IsGround() ? (r->IsAnimated() ? 1 : 0) : 2;
            entries.push_back({r, tier, r->sortingOrder(), ctx.Depth(r->SortPoint())});
        }
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.tier != b.tier) return a.tier < b.tier;
            if (a.order != b.order) return a.order < b.order;
            return a.depth > b.depth;  // farther first
        });
        size_t i = 0;
        for (; i < entries.size() && entries[i].tier == 0; ++i) entries[i].r->Render(ctx);
        list.MarkGroundEnd();
        for (; i < entries.size(); ++i) entries[i].r->Render(ctx);
        found.clear();
        entries.clear();
    }
    Canvas::DrawAll(list);
}

bool Renderer::SavePNG(const std::string& path) {
    Log::Error("this renderer cannot save '{}'", path);
    return false;
}

void NullRenderer::Render(const DrawList& list, const Color&) {
    ++_frames;
    _lastCommands = list.commands().size();
}

}  // namespace engine
