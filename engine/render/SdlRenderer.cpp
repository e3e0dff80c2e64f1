#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
constexpr int kBuckets[] = {10, 12, 14, 16, 18, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128};
constexpr size_t kTextCacheSoftCap = 768;

Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

bool InitTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error("text is off: TTF_Init failed: {}", TTF_GetError());
        return false;
    }
    return true;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, SDL_Surface* surface) : _renderer(r), _surface(surface) {
    _fontsOk = InitTtf();
    if (_renderer) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateSoftware(int width, int height) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        Log::Error("cannot make a {}x{} drawing surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        Log::Error("cannot make a software renderer: {}", SDL_GetError());
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, bool software, bool vsync) {
    Uint32 flags = (software ? static_cast<Uint32>(SDL_RENDERER_SOFTWARE) : 0u) | (vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r && !software) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) {
        Log::Error("cannot make a window renderer: {}", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, nullptr));
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, t] : _spriteTextures) SDL_DestroyTexture(t);
    for (auto& [k, t] : _texts) SDL_DestroyTexture(t.texture);
    for (auto& [k, f] : _fonts)
        if (f) TTF_CloseFont(f);
    if (_renderer) SDL_DestroyRenderer(_renderer);
    if (_surface) SDL_FreeSurface(_surface);
}

int SdlRenderer::width() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return w;
}

int SdlRenderer::height() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_renderer, &w, &h);
    return h;
}

SDL_Texture* SdlRenderer::SpriteTexture(const Sprite* s) {
    if (!s || s->width() == 0 || s->height() == 0) return nullptr;
    auto it = _spriteTextures.find(s->id);
    if (it != _spriteTextures.end()) return it->second;
    SDL_Texture* t = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, s->width(), s->height());
    if (t) {
        SDL_UpdateTexture(t, nullptr, s->image.pixels().data(), s->width() * 4);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    } else {
        Log::Error("cannot make a texture for sprite '{}': {}", s->name, SDL_GetError());
    }
    _spriteTextures[s->id] = t;
    return t;
}

int SdlRenderer::Bucket(float px) const {
    for (int b : kBuckets)
        if (static_cast<float>(b) >= px) return b;
    return kBuckets[std::size(kBuckets) - 1];
}

TTF_Font* SdlRenderer::Font(int size, bool bold) {
    if (!_fontsOk) return nullptr;
    auto key = std::make_pair(size, bold);
    auto it = _fonts.find(key);
    if (it != _fonts.end()) return it->second;
    TTF_Font* f = TTF_OpenFont(bold ? kFontBold : kFontRegular, size);
    if (!f) {
        Log::Error("cannot open font {}: {}", bold ? kFontBold : kFontRegular, TTF_GetError());
        _fontsOk = false;  // one clear error, not one a frame
    }
    _fonts[key] = f;
    return f;
}

float SdlRenderer::TextWidth(const std::string& text, float px, bool bold) {
    int size = Bucket(px);
    std::string key = std::to_string(size) + (bold ? "b:" : "r:") + text;
    float base;
    if (auto it = _widths.find(key); it != _widths.end()) {
        base = it->second;
    } else {
        int w = 0, h = 0;
        TTF_Font* f = Font(size, bold);
        if (f) TTF_SizeUTF8(f, text.c_str(), &w, &h);
        else w = static_cast<int>(text.size()) * size / 2;
        base = static_cast<float>(w);
        if (_widths.size() > 8192) _widths.clear();
        _widths[key] = base;
    }
    return base * px / static_cast<float>(size);
}

float SdlRenderer::LineHeight(float px, bool bold) {
    int size = Bucket(px);
    TTF_Font* f = Font(size, bold);
    float skip = f ? static_cast<float>(TTF_FontLineSkip(f)) : static_cast<float>(size) * 1.2f;
    return skip * px / static_cast<float>(size);
}

SdlRenderer::CachedText* SdlRenderer::TextTexture(const std::string& text, int size, bool bold) {
    std::string key = std::to_string(size) + (bold ? "b:" : "r:") + text;
    auto it = _texts.find(key);
    if (it != _texts.end()) {
        it->second.lastUsed = _frame;
        return &it->second;
    }
    TTF_Font* f = Font(size, bold);
    if (!f) return nullptr;
    // White glyphs; the colour is applied per draw, so one texture serves every colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    CachedText c;
    c.texture = SDL_CreateTextureFromSurface(_renderer, s);
    c.w = s->w;
    c.h = s->h;
    c.lastUsed = _frame;
    SDL_FreeSurface(s);
    if (!c.texture) return nullptr;
    SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(c.texture, SDL_ScaleModeLinear);
    return &(_texts[key] = c);
}

void SdlRenderer::TrimTextCache() {
    if (_texts.size() <= kTextCacheSoftCap) return;
    // Drop what was not drawn in the last second; what is on screen stays.
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (_frame - it->second.lastUsed > 60) {
            SDL_DestroyTexture(it->second.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::DrawText(const TextBlock& block) {
    if (!_fontsOk) return;
    TextLayout layout = TextLayout::Build(block, *this);
    int size = Bucket(block.pixelSize);
    float k = block.pixelSize / static_cast<float>(size);
    float outH = static_cast<float>(height());
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        Vector2 origin = layout.LineOrigin(block, i);
        for (const TextLayout::Piece& p : layout.lines[i].pieces) {
            if (p.text.empty() || p.color.a <= 0.f) continue;
            CachedText* t = TextTexture(p.text, size, block.bold);
            if (!t) continue;
            SDL_FRect dst{origin.x + p.x, outH - origin.y, static_cast<float>(t->w) * k, static_cast<float>(t->h) * k};
            if (block.shadow) {
                float off = std::max(1.f, block.pixelSize * 0.06f);
                SDL_FRect sh{dst.x + off, dst.y + off, dst.w, dst.h};
                SDL_SetTextureColorMod(t->texture, 0, 0, 0);
                SDL_SetTextureAlphaMod(t->texture, Byte(p.color.a * 0.55f));
                SDL_RenderCopyF(_renderer, t->texture, nullptr, &sh);
            }
            SDL_SetTextureColorMod(t->texture, Byte(p.color.r), Byte(p.color.g), Byte(p.color.b));
            SDL_SetTextureAlphaMod(t->texture, Byte(p.color.a));
            SDL_RenderCopyF(_renderer, t->texture, nullptr, &dst);
        }
    }
}

void SdlRenderer::SetClip(bool clipped, const Rect& r) {
    if (!clipped) {
        SDL_RenderSetClipRect(_renderer, nullptr);
        return;
    }
    int outH = height();
    SDL_Rect c{static_cast<int>(std::floor(r.x)), outH - static_cast<int>(std::ceil(r.yMax())),
               static_cast<int>(std::ceil(r.width)), static_cast<int>(std::ceil(r.height))};
    if (c.w <= 0 || c.h <= 0) c = SDL_Rect{0, 0, 0, 0};
    SDL_RenderSetClipRect(_renderer, &c);
}

void SdlRenderer::Render(const DrawList& list, const Color& clear) {
    ++_frame;
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawColor(_renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderClear(_renderer);
    float outH = static_cast<float>(height());
    const auto& src = list.vertices();
    std::vector<SDL_Vertex> verts(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const DrawVertex& v = src[i];
        verts[i].position = SDL_FPoint{v.position.x, outH - v.position.y};
        verts[i].color = SDL_Color{Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
        verts[i].tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
    }
    const auto& idx = list.indices();
    bool clipOn = false;
    for (const DrawList::Command& c : list.commands()) {
        if (c.clipped || clipOn) SetClip(c.clipped, c.clip);
        clipOn = c.clipped;
        if (c.kind == DrawList::Command::Kind::Text) {
            DrawText(list.texts()[static_cast<size_t>(c.text)]);
            continue;
        }
        if (c.indexCount == 0) continue;
        SDL_Texture* tex = c.sprite ? SpriteTexture(c.sprite) : nullptr;
        SDL_RenderGeometry(_renderer, tex, verts.data(), static_cast<int>(verts.size()), idx.data() + c.firstIndex,
                           static_cast<int>(c.indexCount));
    }
    SDL_RenderSetClipRect(_renderer, nullptr);
    TrimTextCache();
}

void SdlRenderer::Present() {
    if (!_surface) SDL_RenderPresent(_renderer);
}

bool SdlRenderer::SavePNG(const std::string& path) {
    SDL_Surface* shot = nullptr;
    if (_surface) {
        SDL_RenderFlush(_renderer);
        shot = _surface;
    } else {
        int w = width(), h = height();
        shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (shot && SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
            SDL_FreeSurface(shot);
            shot = nullptr;
        }
    }
    if (!shot) {
        Log::Error("screenshot '{}' failed: {}", path, SDL_GetError());
        return false;
    }
    int rc = IMG_SavePNG(shot, path.c_str());
    if (shot != _surface) SDL_FreeSurface(shot);
    if (rc != 0) {
        Log::Error("screenshot '{}' could not be written: {}", path, IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
