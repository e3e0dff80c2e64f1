/*
 * Feeds screen size, pointer and frame time to Dear ImGui and turns its finished geometry into
 * batches the engine can draw. BeginFrame creates the context on first use, EndFrame renders and
 * replaces the batches, and Populate may add them to a draw list repeatedly until the next
 * EndFrame. They share one unlocked static State, so they belong on one thread. Without
 * CT_HAVE_IMGUI the functions do nothing and BeginFrame returns false.
 */
#include "debug/ImGuiBridge.h"

#include <memory>
#include <vector>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"

#ifdef CT_HAVE_IMGUI
#include <imgui.h>

namespace {

struct State {
    ImGuiContext* context = nullptr;
    engine::SpritePtr font;
    bool inFrame = false;
    // The finished frame, copied out of ImGui so drawing never reads a frame in progress.
    struct Batch {
        std::vector<engine::DrawVertex> verts;
        std::vector<int> idx;
        engine::Rect clip;
    };
    std::vector<Batch> batches;
};

State& S() {
    static State s;
    return s;
}

void EnsureContext() {
    State& s = S();
    if (s.context) return;
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    // A null name keeps ImGui from writing window positions to an ini file.
    io.IniFilename = nullptr;
    unsigned char* pixels = nullptr;
    int w = 0, h = 0;
    // Builds the font atlas, which must exist before the first NewFrame. The pixels stay owned by
    // ImGui, hence the copy into an engine image.
    io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    engine::ImageBuffer img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const unsigned char* p = pixels + 4 * (y * w + x);
            img.SetPixel(x, y, engine::Color::FromBytes(p[0], p[1], p[2], p[3]));
        }
    s.font = engine::MakeSprite("imgui.font", std::move(img));
    // No texture ID is needed, because Populate draws every batch with s.font.
    io.Fonts->SetTexID(nullptr);
}

// Red sits in the lowest byte and alpha in the highest: 0xFF0000FF is opaque red.
engine::Color FromImU32(ImU32 c) {
    return engine::Color::FromBytes(static_cast<uint8_t>(c & 0xff), static_cast<uint8_t>((c >> 8) & 0xff),
                                    static_cast<uint8_t>((c >> 16) & 0xff), static_cast<uint8_t>((c >> 24) & 0xff));
}

}  // namespace

bool ImGuiBridge::BeginFrame(float deltaTime) {
    EnsureContext();
    State& s = S();
    ImGuiIO& io = ImGui::GetIO();
    const float height = static_cast<float>(engine::Screen::height());
    io.DisplaySize = {static_cast<float>(engine::Screen::width()), height};
    // ImGui expects a positive time step, so zero or less is replaced by 1/60 s.
    io.DeltaTime = deltaTime > 0.f ? deltaTime : 1.f / 60.f;
    engine::Vector3 mouse = engine::Input::mousePosition();
    io.MousePos = {mouse.x, height - mouse.y};  // ImGui counts rows from the top
    io.MouseDown[0] = engine::Input::GetMouseButton(0);
    ImGui::NewFrame();
    s.inFrame = true;
    return true;
}

void ImGuiBridge::EndFrame() {
    State& s = S();
    // Rendering without an open frame is an error in ImGui; returning here also keeps the previous
    // batches.
    if (!s.inFrame) return;
    s.inFrame = false;
    ImGui::Render();
    s.batches.clear();
    const ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    const float height = static_cast<float>(engine::Screen::height());
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* cmd = data->CmdLists[n];
        for (const ImDrawCmd& c : cmd->CmdBuffer) {
            if (c.UserCallback) continue;
            State::Batch b;
            for (unsigned i = 0; i < c.ElemCount; ++i) {
                // Indices are resolved here and the vertices written out one per index, so each
                // batch stands alone and its own indices simply count 0, 1, 2 and so on.
                const ImDrawVert& v = cmd->VtxBuffer[static_cast<int>(cmd->IdxBuffer[static_cast<int>(c.IdxOffset + i)] + c.VtxOffset)];
                b.verts.push_back({{v.pos.x, height - v.pos.y}, FromImU32(v.col), {v.uv.x, v.uv.y}});
                b.idx.push_back(static_cast<int>(i));
            }
            // ClipRect holds left, top, right, bottom from the top edge. On a 600 high screen,
            // rows 100 to 300 become y = 300 with height 200.
            b.clip = engine::Rect(c.ClipRect.x, height - c.ClipRect.w, c.ClipRect.z - c.ClipRect.x, c.ClipRect.w - c.ClipRect.y);
            s.batches.push_back(std::move(b));
        }
    }
}

bool ImGuiBridge::InFrame() { return S().inFrame; }

void ImGuiBridge::Populate(engine::DrawList& list) {
    State& s = S();
    for (const auto& b : s.batches) {
        list.PushClip(b.clip);
        list.AddTriangles(s.font.get(), b.verts.data(), b.verts.size(), b.idx.data(), b.idx.size());
        list.PopClip();
    }
}

void ImGuiBridge::Shutdown() {
    State& s = S();
    if (s.context) ImGui::DestroyContext(s.context);
    // Back to the initial state, so a later BeginFrame builds context and font anew.
    s = State{};
}

#else

bool ImGuiBridge::BeginFrame(float) { return false; }
void ImGuiBridge::EndFrame() {}
bool ImGuiBridge::InFrame() { return false; }
void ImGuiBridge::Populate(engine::DrawList&) {}
void ImGuiBridge::Shutdown() {}

#endif
