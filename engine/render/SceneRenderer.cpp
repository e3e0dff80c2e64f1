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
        struct Entry {
            RendererComponent* r;
            bool ground;
            int order;
            float depth;
        };
        std::vector<Entry> entries;
        for (RendererComponent* r : FindObjectsOfType<RendererComponent>()) {
            if (!r->enabled()) continue;
            entries.push_back({r, r->IsGround(), r->sortingOrder(), camera->WorldToCameraSpace(r->SortPoint()).z});
        }
        std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
            if (a.ground != b.ground) return a.ground;
            if (a.order != b.order) return a.order < b.order;
            return a.depth > b.depth;  // farther first
        });
        RenderContext ctx(*camera, list);
        size_t i = 0;
        for (; i < entries.size() && entries[i].ground; ++i) entries[i].r->Render(ctx);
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
