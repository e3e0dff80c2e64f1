#include "engine/render/SdlRenderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/core/Log.h"
#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

namespace {
constexpr int kBuckets[] = {10, 12, 14, 16, 18, 20, 24, 28, 32, 40, 48, 56, 64, 80, 96, 128};
constexpr size_t kTextCacheSoftCap = 768;

// Rounded half up without the library call: every vertex colour of every frame goes through it.
Uint8 Byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255.f + 0.5f); }

uint32_t Argb(const SDL_Color& c) {
    return (uint32_t{c.a} << 24) | (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | uint32_t{c.b};
}

// Rectangles go to whole pixels edge by edge, so two sharing an edge (a nine-sliced panel's parts)
// meet without a one-pixel gap whatever their fractions; cutting position and size apart left one.
SDL_FRect WholePixels(const SDL_FRect& r) {
    const float x0 = std::round(r.x), y0 = std::round(r.y);
    return {x0, y0, std::round(r.x + r.w) - x0, std::round(r.y + r.h) - y0};
}

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// A fast 64-bit hash over bytes, eight at a time (frames compare their whole draw list).
struct Hasher {
    uint64_t h = 0x9e3779b97f4a7c15ull;
    void Word(uint64_t w) {
        h ^= w + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
        h *= 0xff51afd7ed558ccdull;
        h ^= h >> 32;
    }
    void Bytes(const void* data, size_t n) {
        const auto* b = static_cast<const unsigned char*>(data);
        size_t i = 0;
        for (; i + 8 <= n; i += 8) {
            uint64_t w;
            std::memcpy(&w, b + i, 8);
            Word(w);
        }
        uint64_t tail = n;
        for (; i < n; ++i) tail = (tail << 8) | b[i];
        Word(tail);
    }
    template <class T> void Value(const T& v) { Bytes(&v, sizeof v); }
};

// Everything that decides the pixels of the first commandCount commands of a list.
uint64_t ListHash(const DrawList& list, const Color& clear, size_t commandCount, size_t vertexCount, size_t indexCount) {
    Hasher h;
    h.Value(clear);
    h.Bytes(list.vertices().data(), vertexCount * sizeof(DrawVertex));
    h.Bytes(list.indices().data(), indexCount * sizeof(int));
    for (size_t i = 0; i < commandCount; ++i) {
        const DrawList::Command& c = list.commands()[i];
        h.Word(c.sprite ? c.sprite->id : 0);
        h.Word((uint64_t{c.firstIndex} << 32) | c.indexCount);
        h.Word((c.kind == DrawList::Command::Kind::Text ? 1u : 0u) | (c.opaque ? 2u : 0u) | (c.rects ? 4u : 0u) |
               (c.clipped ? 8u : 0u) | (c.sampling == Sampling::Crisp ? 16u : 0u));
        if (c.clipped) h.Value(c.clip);
        if (c.text < 0) continue;
        const TextBlock& t = list.texts()[static_cast<size_t>(c.text)];
        for (const TextRun& r : t.runs) {
            h.Bytes(r.text.data(), r.text.size());
            h.Value(r.color);
        }
        h.Value(t.box);
        h.Value(t.pixelSize);
        h.Value(t.lineSpacing);
        h.Word((static_cast<uint64_t>(t.anchor) << 8) | (t.bold ? 1u : 0u) | (t.wrap ? 2u : 0u) | (t.shadow ? 4u : 0u) |
               (t.shrinkToFit ? 8u : 0u));
    }
    return h.h;
}

// The OpenGL driver's own name; empty for other renderers. Needs the renderer's context current,
// which it is right after the renderer is made.
std::string GlDriverName(const SDL_RendererInfo& info) {
    if (std::strncmp(info.name, "opengl", 6) != 0) return {};
    using GetString = const unsigned char* (*)(unsigned);
    auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    constexpr unsigned kGlRenderer = 0x1F01;
    const unsigned char* name = get ? get(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : std::string{};
}

// Mesa's CPU rasterisers: an "accelerated" renderer on them only adds a texture upload a frame.
bool RasterisesOnCpu(const std::string& glDriver) {
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "SWR"})
        if (glDriver.find(cpu) != std::string::npos) return true;
    return false;
}

// Whether the machine has a GPU driver at all. Without one an OpenGL context is Mesa's CPU
// rasteriser, whose start-up alone (hundreds of milliseconds) would delay the first frame, so
// Auto does not even try.
bool HasGpuDevice() {
#if defined(__linux__) && !defined(__ANDROID__)
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator("/dev/dri", ec))
        if (e.path().filename().string().rfind("renderD", 0) == 0) return true;
    return false;
#else
    return true;
#endif
}

bool InitTtf() {
    if (TTF_WasInit()) return true;
    if (TTF_Init() != 0) {
        Log::Error("text is off: TTF_Init failed: {}", TTF_GetError());
        return false;
    }
    return true;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, SDL_Surface* surface, SDL_Window* window)
    : _renderer(r), _surface(surface), _window(window) {
    _fontsOk = InitTtf();
    if (_renderer) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info;
    _software = _surface || (_renderer && SDL_GetRendererInfo(_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE));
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
    return std::unique_ptr<SdlRenderer>(new SdlRenderer(r, s, nullptr));
}

std::unique_ptr<SdlRenderer> SdlRenderer::CreateForWindow(SDL_Window* window, RenderPath path, bool vsync) {
    const Uint32 sync = vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u;
    SDL_Renderer* r = nullptr;
    std::string detail;
    if (path == RenderPath::Auto && !HasGpuDevice()) detail = "no GPU device";
    else if (path != RenderPath::Software) {
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | sync);
        SDL_RendererInfo info;
        if (!r) {
            detail = std::string("no accelerated renderer: ") + SDL_GetError();
            if (path == RenderPath::Gpu) Log::Warn("--renderer gpu: {}; drawing with the software renderer", detail);
        } else if (SDL_GetRendererInfo(r, &info) == 0) {
            const std::string gl = GlDriverName(info);
            detail = gl.empty() ? std::string(info.name) : std::string(info.name) + ", " + gl;
            if (path == RenderPath::Auto && RasterisesOnCpu(gl)) {
                SDL_DestroyRenderer(r);
                r = nullptr;
                detail = "the OpenGL driver (" + gl + ") draws on the CPU";
            }
        }
    }
    const bool gpu = r != nullptr;
    if (!r) {
        // The software renderer draws into the window's own pixels; without this hint SDL backs them
        // with an OpenGL texture, which on machines without a GPU costs more than the drawing.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!r) {
        Log::Error("cannot make a window renderer: {}", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<SdlRenderer> made(new SdlRenderer(r, nullptr, window));
    made->_description = gpu ? detail : detail.empty() ? "software" : "software; " + detail;
    Log::Info("drawing with the {} renderer ({})", gpu ? "GPU" : "software", made->_description);
    return made;
}

SdlRenderer::~SdlRenderer() {
    if (_ground) SDL_DestroyTexture(_ground);
    for (auto& [id, t] : _spriteTextures) SDL_DestroyTexture(t);
    for (auto& [k, t] : _texts)
        if (t.texture) SDL_DestroyTexture(t.texture);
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

SDL_Texture* SdlRenderer::SpriteTexture(const Sprite* s, bool blocky) {
    if (!s || s->width() == 0 || s->height() == 0) return nullptr;
    // A second texture of the sprite samples its nearest texel: SDL keeps the filter per texture.
    const uint64_t key = s->id * 2 + (blocky ? 1u : 0u);
    auto it = _spriteTextures.find(key);
    if (it != _spriteTextures.end()) return it->second;
    SDL_Texture* t = nullptr;
    SDL_Surface* img = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(s->image().pixels().data()), s->width(),
                                                          s->height(), 32, s->width() * 4, SDL_PIXELFORMAT_RGBA32);
    if (img) {
        t = SDL_CreateTextureFromSurface(_renderer, img);
        SDL_FreeSurface(img);
    }
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, blocky ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
    } else {
        Log::Error("cannot make a texture for sprite '{}': {}", s->name, SDL_GetError());
    }
    _spriteTextures[key] = t;
    return t;
}

const SoftImage* SdlRenderer::SpriteImage(const Sprite* s) {
    if (!s || s->width() == 0 || s->height() == 0) return nullptr;
    auto it = _softSprites.find(s->id);
    if (it == _softSprites.end())
        it = _softSprites.emplace(s->id, SoftImage::FromRGBA(s->image().pixels().data(), s->width(), s->height(), s->width() * 4)).first;
    return &it->second;
}

size_t SdlRenderer::FilteredKeyHash::operator()(const FilteredKey& k) const {
    Hasher h;  // field by field: the padding after them holds anything
    h.Word(k.image);
    for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h, k.flip}) h.Word(static_cast<uint64_t>(static_cast<uint32_t>(v)));
    return static_cast<size_t>(h.h);
}

// A picture drawn at another size (the backdrop, icons, panel corners, portraits, texts scaled
// from their font size) is filtered
// untinted once at that size, exactly as it would be in place: the screen position of a
// whole-pixel rectangle does not change the filter. The tint is applied as it is blended.
const SoftImage* SdlRenderer::FilteredImage(uint64_t image, const SoftImage& img, int sx, int sy, int sw, int sh, float width,
                                            float height, int flip) {
    // One copy may take at most half the room: a picture blown up far past the screen would
    // otherwise push out everything else, or ask for more memory than there is.
    if (!(width * height <= static_cast<float>(FilteredRoom() / 2))) return nullptr;
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    const FilteredKey key{image, sx, sy, sw, sh, w, h, flip};
    auto it = _filtered.find(key);
    if (it == _filtered.end()) {
        Filtered made;
        made.image.width = w;
        made.image.height = h;
        made.image.pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0u);
        PixelView view{made.image.pixels.data(), w, h, w};
        // Over a clear image the blend leaves the filtered texels themselves.
        SoftwareRaster::DrawImage(view, PixelBox{0, 0, w, h}, img, sx, sy, sw, sh, 0.f, 0.f, static_cast<float>(w), static_cast<float>(h),
                                  0xffffffffu, flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL);
        made.image.opaque = img.opaque;
        _filteredPixels += made.image.pixels.size();
        it = _filtered.emplace(key, std::move(made)).first;
    }
    it->second.lastUsed = _frame;
    return &it->second.image;
}

// Room for a few screenfuls of filtered copies.
size_t SdlRenderer::FilteredRoom() const {
    return 3 * static_cast<size_t>(std::max(1, _view.width)) * static_cast<size_t>(std::max(1, _view.height));
}

void SdlRenderer::TrimFilteredImages() {
    // Past the room, what was not drawn for a second goes, then what was not drawn this frame (a
    // unit walking in perspective changes size every frame).
    const size_t budget = FilteredRoom();
    for (long age : {60L, 1L}) {
        if (_filteredPixels <= budget) return;
        for (auto it = _filtered.begin(); it != _filtered.end();) {
            if (_frame - it->second.lastUsed >= age) {
                _filteredPixels -= it->second.image.pixels.size();
                it = _filtered.erase(it);
            } else {
                ++it;
            }
        }
    }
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
    CachedText* c = nullptr;
    if (auto it = _texts.find(key); it != _texts.end()) c = &it->second;
    const bool wantSoft = _drewDirect;
    if (c && (wantSoft ? !c->soft.pixels.empty() : c->texture != nullptr)) {
        c->lastUsed = _frame;
        return c;
    }
    TTF_Font* f = Font(size, bold);
    if (!f) return nullptr;
    // White glyphs; the colour is applied per draw, so one image serves every colour.
    SDL_Surface* s = TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    CachedText made;
    if (c) made = std::move(*c);
    made.w = s->w;
    made.h = s->h;
    made.lastUsed = _frame;
    if (wantSoft) {
        SDL_Surface* argb = s->format->format == SDL_PIXELFORMAT_ARGB8888 ? s : SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
        if (argb) {
            made.soft = SoftImage::FromARGB(static_cast<const uint32_t*>(argb->pixels), argb->w, argb->h, argb->pitch);
            made.id = (uint64_t{1} << 63) | ++_textIds;  // sprite ids never reach the top bit
            if (argb != s) SDL_FreeSurface(argb);
        }
    } else {
        made.texture = SDL_CreateTextureFromSurface(_renderer, s);
        if (made.texture) {
            SDL_SetTextureBlendMode(made.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(made.texture, SDL_ScaleModeLinear);
        }
    }
    SDL_FreeSurface(s);
    if (wantSoft ? made.soft.pixels.empty() : made.texture == nullptr) return nullptr;
    return &(_texts[key] = std::move(made));
}

void SdlRenderer::TrimTextCache() {
    if (_texts.size() <= kTextCacheSoftCap) return;
    // Drop what was not drawn in the last second; what is on screen stays.
    for (auto it = _texts.begin(); it != _texts.end();) {
        if (_frame - it->second.lastUsed > 60) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            it = _texts.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderer::DrawText(const TextBlock& given, const PixelBox* clip) {
    if (!_fontsOk) return;
    TextBlock fitted;
    const TextBlock& block = given.shrinkToFit ? (fitted = TextLayout::Fit(given, *this)) : given;
    TextLayout layout = TextLayout::Build(block, *this);
    int size = Bucket(block.pixelSize);
    float k = block.pixelSize / static_cast<float>(size);
    float outH = static_cast<float>(height());
    auto draw = [&](CachedText* t, const SDL_FRect& dst, const SDL_Color& col) {
        if (clip) {
            const SDL_FRect d = WholePixels(dst);
            if (_tracking)
                _drawing.Mark(clip->Intersect({static_cast<int>(d.x) - 1, static_cast<int>(d.y) - 1, static_cast<int>(d.x + d.w) + 2,
                                               static_cast<int>(d.y + d.h) + 2}));
            const SoftImage* img = &t->soft;
            if ((d.w != static_cast<float>(t->w) || d.h != static_cast<float>(t->h)) && d.w > 0.f && d.h > 0.f)
                if (const SoftImage* filtered = FilteredImage(t->id, t->soft, 0, 0, t->w, t->h, d.w, d.h, 0)) img = filtered;
            SoftwareRaster::DrawImage(_view, *clip, *img, 0, 0, img->width, img->height, d.x, d.y, d.x + d.w, d.y + d.h, Argb(col));
            return;
        }
        SDL_SetTextureColorMod(t->texture, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(t->texture, col.a);
        SDL_RenderCopyF(_renderer, t->texture, nullptr, &dst);
    };
    for (size_t i = 0; i < layout.lines.size(); ++i) {
        Vector2 origin = layout.LineOrigin(block, i);
        for (const TextLayout::Piece& p : layout.lines[i].pieces) {
            if (p.text.empty() || p.color.a <= 0.f) continue;
            CachedText* t = TextTexture(p.text, size, block.bold);
            if (!t) continue;
            SDL_FRect dst{origin.x + p.x, outH - origin.y, static_cast<float>(t->w) * k, static_cast<float>(t->h) * k};
            if (block.shadow) {
                float off = std::max(1.f, block.pixelSize * 0.06f);
                draw(t, SDL_FRect{dst.x + off, dst.y + off, dst.w, dst.h}, SDL_Color{0, 0, 0, Byte(p.color.a * 0.55f)});
            }
            draw(t, dst, SDL_Color{Byte(p.color.r), Byte(p.color.g), Byte(p.color.b), Byte(p.color.a)});
        }
    }
}

PixelBox SdlRenderer::ClipBox(bool clipped, const Rect& r) const {
    if (!clipped) return {0, 0, _view.width, _view.height};
    int outH = _view.height;
    PixelBox b{static_cast<int>(std::floor(r.x)), outH - static_cast<int>(std::ceil(r.yMax())), 0, 0};
    b.x1 = b.x0 + static_cast<int>(std::ceil(r.width));
    b.y1 = b.y0 + static_cast<int>(std::ceil(r.height));
    return b;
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

void SdlRenderer::DrawRects(const DrawList::Command& c, const std::vector<int>& idx, SDL_Texture* tex, const PixelBox* clip) {
    // Screen-aligned quads blit far faster than they rasterise as triangles.
    const SoftImage* img = clip && c.sprite ? SpriteImage(c.sprite) : nullptr;
    int tw = 0, th = 0;
    if (img) {
        tw = img->width;
        th = img->height;
    } else if (tex) {
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
    }
    const bool textured = clip ? img != nullptr : tex != nullptr;
    for (uint32_t q = c.firstIndex; q + 6 <= c.firstIndex + c.indexCount; q += 6) {
        const SDL_Vertex& ll = _verts[static_cast<size_t>(idx[q])];      // lower left
        const SDL_Vertex& lr = _verts[static_cast<size_t>(idx[q + 1])];  // lower right
        const SDL_Vertex& ur = _verts[static_cast<size_t>(idx[q + 2])];  // upper right
        SDL_FRect dst{ll.position.x, ur.position.y, ur.position.x - ll.position.x, ll.position.y - ur.position.y};
        if (dst.w <= 0.f || dst.h <= 0.f) continue;
        const SDL_Color col = ll.color;
        if (clip) dst = WholePixels(dst);
        if (!textured) {
            if (clip) {
                SoftwareRaster::FillRect(_view, *clip, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, Argb(col));
                continue;
            }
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
        const bool crisp = c.sampling == Sampling::Crisp && SoftwareRaster::WholeFactor(src.w, src.h, dst.w, dst.h);
        if (clip) {
            // dst is in whole pixels here.
            if (!crisp && (dst.w != static_cast<float>(src.w) || dst.h != static_cast<float>(src.h))) {
                if (!(dst.w > 0.f && dst.h > 0.f)) continue;
                if (const SoftImage* filtered = FilteredImage(c.sprite->id, *img, src.x, src.y, src.w, src.h, dst.w, dst.h, flip)) {
                    SoftwareRaster::DrawImage(_view, *clip, *filtered, 0, 0, filtered->width, filtered->height, dst.x, dst.y,
                                              dst.x + dst.w, dst.y + dst.h, Argb(col));
                    continue;
                }
            }
            SoftwareRaster::DrawImage(_view, *clip, *img, src.x, src.y, src.w, src.h, dst.x, dst.y, dst.x + dst.w,
                                      dst.y + dst.h, Argb(col), flip & SDL_FLIP_HORIZONTAL, flip & SDL_FLIP_VERTICAL, crisp);
            continue;
        }
        SDL_Texture* drawn = crisp ? SpriteTexture(c.sprite, true) : tex;
        if (!drawn) continue;
        if (crisp) dst = WholePixels(dst);
        SDL_SetTextureColorMod(drawn, col.r, col.g, col.b);
        SDL_SetTextureAlphaMod(drawn, col.a);
        if (flip) SDL_RenderCopyExF(_renderer, drawn, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
        else SDL_RenderCopyF(_renderer, drawn, &src, &dst);
        if (drawn != tex) {
            SDL_SetTextureColorMod(drawn, 255, 255, 255);
            SDL_SetTextureAlphaMod(drawn, 255);
        }
    }
    if (tex && !clip) {
        // Geometry batches take their colour from the vertices; leave the texture neutral.
        SDL_SetTextureColorMod(tex, 255, 255, 255);
        SDL_SetTextureAlphaMod(tex, 255);
    }
}

bool SdlRenderer::DrawTrianglesDirect(const DrawList::Command& c, const std::vector<int>& idx, const PixelBox& clip) {
    const uint32_t end = c.firstIndex + c.indexCount;
    // Flat colour per triangle only; shaded ones (a colour per corner) stay with SDL.
    for (uint32_t k = c.firstIndex; k + 3 <= end; k += 3) {
        const SDL_Color& a = _verts[static_cast<size_t>(idx[k])].color;
        if (!SameColor(a, _verts[static_cast<size_t>(idx[k + 1])].color) || !SameColor(a, _verts[static_cast<size_t>(idx[k + 2])].color))
            return false;
    }
    const SoftImage* img = c.sprite ? SpriteImage(c.sprite) : nullptr;
    if (c.sprite && !img) return true;  // an empty sprite draws nothing
    uint32_t plainUntil = c.firstIndex;  // the rest of a refused fan goes triangle by triangle
    for (uint32_t k = c.firstIndex; k + 3 <= end; k += 3) {
        if (!img && k >= plainUntil) {
            // A fan from one corner in one colour (a convex shape) goes out a span a row.
            const uint32_t fanEnd = FanEnd(idx, k, end);
            if (fanEnd > k + 3) {
                if (DrawFanDirect(idx, k, fanEnd, clip)) {
                    k = fanEnd - 3;
                    continue;
                }
                plainUntil = fanEnd;
            }
        }
        float xs[3], ys[3], us[3], vs[3];
        for (int j = 0; j < 3; ++j) {
            const SDL_Vertex& v = _verts[static_cast<size_t>(idx[k + static_cast<uint32_t>(j)])];
            xs[j] = v.position.x;
            ys[j] = v.position.y;
            us[j] = v.tex_coord.x;
            vs[j] = v.tex_coord.y;
        }
        const uint32_t color = Argb(_verts[static_cast<size_t>(idx[k])].color);
        if (img) SoftwareRaster::DrawTexturedTriangle(_view, clip, *img, xs, ys, us, vs, color);
        else SoftwareRaster::FillTriangle(_view, clip, xs, ys, color);
    }
    return true;
}

// Where the fan starting at triangle k ends: the triangles after it that share its first corner
// and its colour, each turning on from the last one's far corner.
uint32_t SdlRenderer::FanEnd(const std::vector<int>& idx, uint32_t k, uint32_t end) const {
    const int hub = idx[k];
    const SDL_Color& color = _verts[static_cast<size_t>(hub)].color;
    uint32_t j = k + 3;
    while (j + 3 <= end && idx[j] == hub && idx[j + 1] == idx[j - 1] && SameColor(_verts[static_cast<size_t>(idx[j + 2])].color, color)) j += 3;
    return j;
}

bool SdlRenderer::DrawFanDirect(const std::vector<int>& idx, uint32_t k, uint32_t end, const PixelBox& clip) {
    float xs[SoftwareRaster::kMaxCorners], ys[SoftwareRaster::kMaxCorners];
    const int n = static_cast<int>((end - k) / 3 + 2);
    if (n > SoftwareRaster::kMaxCorners) return false;
    auto corner = [&](int i, int v) {
        const SDL_FPoint& p = _verts[static_cast<size_t>(v)].position;
        xs[i] = p.x;
        ys[i] = p.y;
    };
    corner(0, idx[k]);
    corner(1, idx[k + 1]);
    for (int i = 2; i < n; ++i) corner(i, idx[k + 3 * static_cast<uint32_t>(i - 2) + 2]);
    return SoftwareRaster::FillConvex(_view, clip, xs, ys, n, Argb(_verts[static_cast<size_t>(idx[k])].color));
}

bool SdlRenderer::BeginDirect() {
    _view = PixelView{};
    _target = nullptr;
    if (!_directOn || !_software) return false;
    SDL_RenderFlush(_renderer);
    SDL_Surface* s = _surface ? _surface : (_window ? SDL_GetWindowSurface(_window) : nullptr);
    if (!s || SDL_MUSTLOCK(s) || !s->pixels) return false;
    const SDL_PixelFormat* f = s->format;
    // 0xAARRGGBB words: ARGB8888 and XRGB8888 (what X11 windows usually have).
    if (f->BytesPerPixel != 4 || f->Rmask != 0x00ff0000u || f->Gmask != 0x0000ff00u || f->Bmask != 0x000000ffu) return false;
    _view = PixelView{static_cast<uint32_t*>(s->pixels), s->w, s->h, s->pitch / 4};
    _target = s;
    return true;
}

void SdlRenderer::ClearTo(const Color& clear) {
    if (_drewDirect) {
        SDL_SetClipRect(_target, nullptr);  // SDL may have left its last clip on the surface
        SDL_FillRect(_target, nullptr, 0xff000000u | (uint32_t{Byte(clear.r)} << 16) | (uint32_t{Byte(clear.g)} << 8) | Byte(clear.b));
        return;
    }
    SDL_SetRenderDrawColor(_renderer, Byte(clear.r), Byte(clear.g), Byte(clear.b), 255);
    SDL_RenderClear(_renderer);
}

void SdlRenderer::FlushSdl() {
    if (!_sdlPending) return;
    SDL_RenderFlush(_renderer);
    _sdlPending = false;
}

// A fresh ground goes into the kept pixels; a kept one comes back where the last frame drew
// over it, or everywhere when the screen is not the one it was kept on.
void SdlRenderer::KeepGroundOnScreen(size_t w, size_t h, bool fresh) {
    auto copy = [&](const PixelBox& b) {
        const size_t n = static_cast<size_t>(b.x1 - b.x0) * sizeof(uint32_t);
        for (int y = b.y0; y < b.y1; ++y) {
            uint32_t* screen = _view.pixels + static_cast<size_t>(y) * static_cast<size_t>(_view.stride) + b.x0;
            uint32_t* ground = _groundPixels.data() + static_cast<size_t>(y) * w + b.x0;
            if (fresh) std::memcpy(ground, screen, n);
            else std::memcpy(screen, ground, n);
        }
    };
    const PixelBox all{0, 0, static_cast<int>(w), static_cast<int>(h)};
    const bool sameScreen = _shownOn.pixels == _view.pixels && _shownOn.width == _view.width && _shownOn.height == _view.height &&
                            _shownOn.stride == _view.stride;
    if (fresh || !sameScreen) copy(all);
    else _shown.ForEachRun(copy);
    _shownOn = _view;
    if (!sameScreen) _shown.Reset(_view.width, _view.height);
    _drawing.Reset(_view.width, _view.height);
    _tracking = true;
}

// What a command covers, so the next frame knows where to put the ground back.
void SdlRenderer::MarkDrawn(const DrawList::Command& c, const std::vector<int>& idx, const PixelBox& clip) {
    if (c.kind == DrawList::Command::Kind::Text) return;  // texts mark the glyphs they draw
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (uint32_t k = c.firstIndex; k < c.firstIndex + c.indexCount; ++k) {
        const SDL_FPoint& p = _verts[static_cast<size_t>(idx[k])].position;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    if (!(x0 <= x1 && y0 <= y1)) return;
    // A pixel past each edge: rounding and filtering may touch it.
    auto outward = [](float v, float d) { return static_cast<int>(std::clamp(v + d, -1.0e8f, 1.0e8f)); };
    _drawing.Mark(clip.Intersect({outward(std::floor(x0), -1.f), outward(std::floor(y0), -1.f), outward(std::ceil(x1), 2.f),
                                  outward(std::ceil(y1), 2.f)}));
}

void SdlRenderer::RenderGround(const DrawList& list, const Color& clear, size_t& from) {
    // The board rarely changes between frames: keep it drawn and copy it.
    const size_t groundCommands = list.groundCommandCount();
    uint64_t hash = ListHash(list, clear, groundCommands, list.groundVertexCount(), list.groundIndexCount());
    hash |= 1u;  // never 0, which marks "nothing kept"
    if (_drewDirect) {
        const size_t w = static_cast<size_t>(_view.width), h = static_cast<size_t>(_view.height);
        const bool kept = _groundPixels.size() == w * h && hash == _groundHash;
        if (!kept) {
            ClearTo(clear);
            DrawCommands(list, 0, groundCommands);
            FlushSdl();
            _groundPixels.resize(w * h);
            _groundHash = hash;
            ++_groundRedraws;
        }
        KeepGroundOnScreen(w, h, !kept);
        from = groundCommands;
        return;
    }
    int w = width(), h = height();
    if (!_ground || _groundW != w || _groundH != h) {
        if (_ground) SDL_DestroyTexture(_ground);
        _ground = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        _groundW = w;
        _groundH = h;
        _groundHash = 0;
    }
    if (!_ground) return;
    if (hash != _groundHash && SDL_SetRenderTarget(_renderer, _ground) == 0) {
        ClearTo(clear);
        DrawCommands(list, 0, groundCommands);
        SDL_SetRenderTarget(_renderer, nullptr);
        _groundHash = hash;
        ++_groundRedraws;
    }
    if (_groundHash == hash) {
        SDL_SetTextureBlendMode(_ground, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(_renderer, _ground, nullptr, nullptr);
        from = groundCommands;
    }
}

void SdlRenderer::Render(const DrawList& list, const Color& clear) {
    ++_frame;
    _skipped = false;
    _drewDirect = BeginDirect();
    if (_skipUnchanged) {
        // The output's size is part of the picture: a resized window draws afresh.
        uint64_t hash = ListHash(list, clear, list.commands().size(), list.vertices().size(), list.indices().size());
        hash ^= (static_cast<uint64_t>(width()) << 40) ^ (static_cast<uint64_t>(height()) << 20);
        hash |= 1u;
        if (hash == _frameHash) {
            _skipped = true;
            ++_framesSkipped;
            return;
        }
        _frameHash = hash;
    }
    if (!_drewDirect) _shownOn = PixelView{};  // SDL draws this one: what the screen holds is unknown
    SDL_RenderSetClipRect(_renderer, nullptr);
    float outH = static_cast<float>(height());
    const auto& src = list.vertices();
    _verts.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) {
        const DrawVertex& v = src[i];
        _verts[i].position = SDL_FPoint{v.position.x, outH - v.position.y};
        _verts[i].color = SDL_Color{Byte(v.color.r), Byte(v.color.g), Byte(v.color.b), Byte(v.color.a)};
        _verts[i].tex_coord = SDL_FPoint{v.uv.x, v.uv.y};
    }
    size_t from = 0;
    _tracking = false;
    if (_groundCacheOn && list.groundCommandCount() > 0) RenderGround(list, clear, from);
    if (from == 0) {
        ClearTo(clear);
        _shownOn = PixelView{};  // the screen no longer holds the kept ground
    }
    DrawCommands(list, from, list.commands().size());
    FlushSdl();
    if (_tracking) std::swap(_shown, _drawing);
    SDL_RenderSetClipRect(_renderer, nullptr);
    TrimTextCache();
    TrimFilteredImages();
}

void SdlRenderer::DrawCommands(const DrawList& list, size_t from, size_t to) {
    const auto& idx = list.indices();
    bool clipOn = false;
    for (size_t i = from; i < to; ++i) {
        const DrawList::Command& c = list.commands()[i];
        if (c.kind == DrawList::Command::Kind::Triangles && c.indexCount == 0) continue;
        if (_drewDirect) {
            PixelBox clip = ClipBox(c.clipped, c.clip);
            if (_tracking) MarkDrawn(c, idx, clip);
            bool done = true;
            FlushSdl();  // keep SDL's queue in order
            if (c.kind == DrawList::Command::Kind::Text) DrawText(list.texts()[static_cast<size_t>(c.text)], &clip);
            else if (c.rects) DrawRects(c, idx, nullptr, &clip);
            else done = DrawTrianglesDirect(c, idx, clip);
            if (done) continue;
        }
        if (c.clipped || clipOn) SetClip(c.clipped, c.clip);
        clipOn = c.clipped;
        _sdlPending = true;
        if (c.kind == DrawList::Command::Kind::Text) {
            DrawText(list.texts()[static_cast<size_t>(c.text)], nullptr);
            continue;
        }
        SDL_Texture* tex = c.sprite ? SpriteTexture(c.sprite) : nullptr;
        if (c.rects) {
            DrawRects(c, idx, tex, nullptr);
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
        SDL_RenderGeometry(_renderer, tex, _verts.data() + lo, hi - lo + 1, _scratchIdx.data(), static_cast<int>(c.indexCount));
        SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    }
    if (clipOn) SDL_RenderSetClipRect(_renderer, nullptr);
}

void SdlRenderer::Present() {
    if (_skipped) return;  // the window still shows this very picture
    if (!_surface) SDL_RenderPresent(_renderer);
}

bool SdlRenderer::ReadPixels(std::vector<uint32_t>& argb, int& w, int& h) {
    w = width();
    h = height();
    argb.assign(static_cast<size_t>(std::max(0, w)) * static_cast<size_t>(std::max(0, h)), 0u);
    if (_surface) SDL_RenderFlush(_renderer);
    if (w <= 0 || h <= 0 || SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, argb.data(), w * 4) != 0) {
        Log::Error("cannot read the frame's pixels: {}", SDL_GetError());
        return false;
    }
    return true;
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
