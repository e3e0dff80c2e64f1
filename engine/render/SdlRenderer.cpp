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
    // ARGB8888 is the format SDL's blitters are fastest for.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, std::max(1, width), std::max(1, height), 32, SDL_PIXELFORMAT_ARGB8888);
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
    if (_ground) SDL_DestroyTexture(_ground);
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
    SDL_Texture* t = nullptr;
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(s->image.pixels().data()), s->width(),
                                                          s->height(), 32, s->width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (img) {
        t = SDL_CreateTextureFromSurface(_renderer, img);
        SDL_FreeSurface(img);
    }
    if (t) {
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

void SdlRenderer::DrawRects(const DrawList::Command& c, const std::vector<SDL_Vertex>& verts, const std::vector<int>& idx,
                            SDL_Texture* tex) {
    // Screen-aligned quads blit far faster than they rasterise as triangles.
    int tw = 0, th = 0;
    if (tex) SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    for (uint32_t q = c.firstIndex; q + 6 <= c.firstIndex + c.indexCount; q += 6) {
        const SDL_Vertex& ll = verts[static_cast<size_t>(idx[q])];      // lower left
        const SDL_Vertex& lr = verts[static_cast<size_t>(idx[q + 1])];  // lower right
        const SDL_Vertex& ur = verts[static_cast<size_t>(idx[q + 2])];  // upper right
        SDL_FRect dst{ll.position.x, ur.position.y, ur.position.x - ll.position.x, ll.position.y - ur.position.y};
        if (dst.w <= 0.f || dst.h <= 0.f) continue;
        const SDL_Color col = ll.color;
        if (!tex) {
            SDL_SetRenderDrawBlendMode(_renderer, col.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(_renderer, col.r, col.g, col.b, col.a);
            SDL_RenderFillRectF(_renderer, &dst);
            SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
            continue;
        }
        float u0 = ll.tex_coord.x, u1 = lr.tex_coord.x, v0 = ur.tex_coord.y, v1 = ll.tex_coord.y;
        int flip = (u0 > u1 ? SDL_FLIP_HORIZONTAL : 0) | (v0 > v1 ? SDL_FLIP_VERTICAL : 0);
        float ua = std::min(u0, u1), ub = std::max(u0, u1), va = std::min(v0, v1), vb = std::max(v0, v1);
        SDL_Rect src{static_cast<int>(std::lround(ua * tw)), static_cast<int>(std::lround(va * th)),
                     static_cast<int>(std::lround((ub - ua) * tw)), static_cast<int>(std::lround((vb - va) * th))};
        if (src.w <= 0 || src.h <= 0) continue;
        SDL_SetTextureColorMod(tex, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(tex, col.a);
        if (flip) SDL_RenderCopyExF(_renderer, tex, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        else SDL_RenderCopyF(_renderer, tex, &src, &dst);
    }
    if (tex) {
        // Geometry batches take their colour from the vertices; leave the texture neutral.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
}

uint64_t SdlRenderer::GroundHash(const DrawList& list, const Color& clear) const {
    uint64_t h = 1469598103934665603ull;
    auto mix = [&](const void* data, size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    };
    mix(&clear, sizeof clear);
    mix(list.vertices().data(), list.groundVertexCount() * sizeof(DrawVertex));
    mix(list.indices().data(), list.groundIndexCount() * sizeof(int));
    for (size_t i = 0; i < list.groundCommandCount(); ++i) {
        const DrawList::Command& c = list.commands()[i];
        uint64_t id = c.sprite ? c.sprite->id : 0;
        mix(&id, sizeof id);
        mix(&c.indexCount, sizeof c.indexCount);
        if (c.text >= 0) {
            const TextBlock& t = list.texts()[static_cast<size_t>(c.text)];
            for (const TextRun& r : t.runs) {
                mix(r.text.data(), r.text.size());
                mix(&r.color, sizeof r.color);
            }
            mix(&t.box, sizeof t.box);
            mix(&t.pixelSize, sizeof t.pixelSize);
        }
    }
    return h;
}

void SdlRenderer::Render(const DrawList& list, const Color& clear) {
    ++_frame;
    SDL_RenderSetClipRect(_renderer, nullptr);
    float outH = static_cast<float>(height());
    const auto& src = list.vertices();
    std::vector<SDL_Vertex> verts(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const DrawVertex& v = src[i];
        verts[i].position = SDL_FPoint{v.position.x, outH - v.position.y};
        verts[i].color = SDL_Color{Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
        verts[i].tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
    }
    auto clearTo = [&] {
        SDL_SetRenderDrawColor(_renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
        SDL_RenderClear(_renderer);
    };
    size_t from = 0;
    if (_groundCacheOn && list.groundCommandCount() > 0) {
        // The board rarely changes between frames: keep it drawn in a texture and copy it.
        int w = width(), h = height();
        if (!_ground || _groundW != w || _groundH != h) {
            if (_ground) SDL_DestroyTexture(_ground);
            _ground = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
            _groundW = w;
            _groundH = h;
            _groundHash = 0;
        }
        uint64_t hash = GroundHash(list, clear);
        if (_ground && (hash != _groundHash || _groundHash == 0) && SDL_SetRenderTarget(_renderer, _ground) == 0) {
            clearTo();
            DrawCommands(list, verts, 0, list.groundCommandCount());
            SDL_SetRenderTarget(_renderer, nullptr);
            _groundHash = hash;
            ++_groundRedraws;
        }
        if (_ground && _groundHash == hash) {
            SDL_SetTextureBlendMode(_ground, SDL_BLENDMODE_NONE);
            SDL_RenderCopy(_renderer, _ground, nullptr, nullptr);
            from = list.groundCommandCount();
        }
    }
    if (from == 0) clearTo();
    DrawCommands(list, verts, from, list.commands().size());
    SDL_RenderSetClipRect(_renderer, nullptr);
    TrimTextCache();
}

void SdlRenderer::DrawCommands(const DrawList& list, const std::vector<SDL_Vertex>& verts, size_t from, size_t to) {
    const auto& idx = list.indices();
    bool clipOn = false;
    for (size_t i = from; i < to; ++i) {
        const DrawList::Command& c = list.commands()[i];
        if (c.clipped || clipOn) SetClip(c.clipped, c.clip);
        clipOn = c.clipped;
        if (c.kind == DrawList::Command::Kind::Text) {
            DrawText(list.texts()[static_cast<size_t>(c.text)]);
            continue;
        }
        if (c.indexCount == 0) continue;
        SDL_Texture* tex = c.sprite ? SpriteTexture(c.sprite) : nullptr;
        if (c.rects) {
            DrawRects(c, verts, idx, tex);
            continue;
        }
        // Blending costs the software rasteriser a scratch surface per triangle; skip it when
        // nothing shows through.
        SDL_SetRenderDrawBlendMode(_renderer, c.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        // Hand SDL only this batch's vertices: it walks every vertex it is given.
        int lo = idx[c.firstIndex], hi = lo;
        for (uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) {
            lo = std::min(lo, idx[k]);
            hi = std::max(hi, idx[k]);
        }
        _scratchIdx.resize(c.indexCount);
        for (uint32_t k = 0; k < c.indexCount; ++k) _scratchIdx[k] = idx[c.firstIndex + k] - lo;
        SDL_RenderGeometry(_renderer, tex, verts.data() + lo, hi - lo + 1, _scratchIdx.data(), static_cast<int>(c.indexCount));
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    if (clipOn) SDL_RenderSetClipRect(_renderer, nullptr);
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
