#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderContext.h"
#include "engine/render/RendererComponent.h"
#include "engine/ui/Canvas.h"

namespace engine {

void SceneRenderer::Build(DrawList& list, const Camera* camera) {
    list.Clear();
    if (camera) {
        // Tiers: the still ground (kept drawn by the backends), ground that animates, the rest.
        struct Entry {
            RendererComponent* r;
            int tier;
            int order;
            float depth;
        };
        std::vector<Entry> entries;
        for (RendererComponent* r : FindObjectsOfType<RendererComponent>()) {
            if (!r->enabled()) continue;
            const int tier = r->IsGround() ? (r->IsAnimated() ? 1 : 0) : 2;
            entries.push_back({r, tier, r->sortingOrder(), camera->WorldToCameraSpace(r->SortPoint()).z});
        }
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.tier != b.tier) return a.tier < b.tier;
            if (a.order != b.order) return a.order < b.order;
            return a.depth > b.depth;  // farther first
        });
        RenderContext ctx(*camera, list);
        size_t i = 0;
        for (; i < entries.size() && entries[i].tier == 0; ++i) entries[i].r->Render(ctx);
        list.MarkGroundEnd();
        for (; i < entries.size(); ++i) entries[i].r->Render(ctx);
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
