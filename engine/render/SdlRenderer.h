#pragma once
#include <list>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/DirtyTiles.h"
#include "engine/render/RenderPath.h"
#include "engine/render/RichText.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRaster.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;
struct SDL_Vertex;
typedef struct _TTF_Font TTF_Font;

namespace engine {

/// Draws draw lists with SDL_Renderer: triangle batches with SDL_RenderGeometry, texts with
/// SDL_ttf (DejaVu Sans and Sans Bold) through a cache of rendered strings. Fonts are opened
/// at a few fixed sizes and scaled to the size asked for, so growing texts do not fill the
/// cache. Sprite textures are made on first use and kept.
/// With the software renderer (offscreen or a window's own pixels) flat shapes, rectangles,
/// images and texts are drawn straight into the pixels by SoftwareRaster, several times faster
/// than SDL's software paths; only triangles shaded corner by corner still go through SDL.
class SdlRenderer : public Renderer, public FontMetrics {
public:
    static constexpr const char* kFontRegular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    static constexpr const char* kFontBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

    /// A software renderer drawing into its own RGBA surface (no display needed).
    static std::unique_ptr<SdlRenderer> CreateSoftware(int width, int height);
    /// A renderer for a window, chosen by `path` (Gpu falls back to software, with a warning,
    /// where there is no accelerated renderer). The choice is logged.
    static std::unique_ptr<SdlRenderer> CreateForWindow(SDL_Window* window, RenderPath path, bool vsync);
    ~SdlRenderer() override;

    void Render(const DrawList& list, const Color& clear) override;
    void Present() override;
    bool SavePNG(const std::string& path) override;

    /// Output size in pixels.
    int width() const;
    int height() const;
    /// Draws through SDL's accelerated renderer (GPU textures), not into pixels of our own.
    bool accelerated() const { return !_software; }
    /// What draws: SDL's renderer name and, for OpenGL, the driver's ("opengl, llvmpipe ...").
    const std::string& description() const { return _description; }
    /// The last drawn frame as 0xAARRGGBB words, rows top first (false, logged, on failure).
    bool ReadPixels(std::vector<uint32_t>& argb, int& width, int& height);
    /// The surface a software renderer draws into (nullptr for a window renderer).
    SDL_Surface* surface() const { return _surface; }
    /// Strings held in the text cache.
    size_t cachedTexts() const { return _texts.size(); }
    /// Pixels held by filtered copies of pictures drawn at another size.
    size_t filteredPixels() const { return _filteredPixels; }
    bool hasFonts() const { return _fontsOk; }
    /// Keep the ground layer drawn while it does not change (on by default).
    void SetGroundCache(bool on) { _groundCacheOn = on; }
    /// Times the ground layer was drawn afresh.
    int groundRedraws() const { return _groundRedraws; }
    /// Draw into the software renderer's pixels ourselves (on by default; off draws everything
    /// through SDL, as a hardware renderer does).
    void SetDirectDrawing(bool on) { _directOn = on; }
    /// The last frame was drawn straight into the pixels.
    bool drewDirectly() const { return _drewDirect; }
    /// Leave the picture as it is when a frame's list is the same as the last one's (windows:
    /// the menu and a paused board then cost almost nothing). Off by default.
    void SetSkipUnchangedFrames(bool on) { _skipUnchanged = on; }
    /// Draw the next frame in full even if it did not change (the window was uncovered).
    void Invalidate() { _frameHash = 0; }
    /// Frames left as they were.
    int framesSkipped() const { return _framesSkipped; }

    float TextWidth(const std::string& utf8, float pixelSize, bool bold) override;
    float LineHeight(float pixelSize, bool bold) override;
    /// The pixel size a text that shrinks to fit is drawn at (TextLayout::Fit, remembered).
    float FittedSize(const TextBlock& block);

private:
    SdlRenderer(SDL_Renderer* r, SDL_Surface* surface, SDL_Window* window);
    SDL_Texture* SpriteTexture(const Sprite* s, bool blocky = false);
    TTF_Font* Font(int size, bool bold);
    int Bucket(float pixelSize) const;
    const SoftImage* SpriteImage(const Sprite* s);
    /// Region (sx, sy, sw, sh) of `img` filtered at width x height (whole pixels), kept for the
    /// next frames; nullptr when a copy that large may not be kept (the caller filters in place).
    const SoftImage* FilteredImage(uint64_t image, const SoftImage& img, int sx, int sy, int sw, int sh, float width, float height,
                                   int flip);
    size_t FilteredRoom() const;
    void TrimFilteredImages();
    struct CachedText {
        SDL_Texture* texture = nullptr;
        SoftImage soft;
        uint64_t id = 0;  // its filtered copies' key, apart from every sprite's
        int w = 0, h = 0;
        long lastUsed = 0;
    };
    CachedText* TextTexture(const std::string& text, int size, bool bold);
    void DrawText(const TextBlock& block, const PixelBox* clip);
    void SetClip(bool clipped, const struct Rect& r);
    PixelBox ClipBox(bool clipped, const struct Rect& r) const;
    void DrawRects(const DrawList::Command& c, const std::vector<int>& idx, SDL_Texture* tex, const PixelBox* clip);
    bool DrawTrianglesDirect(const DrawList::Command& c, const std::vector<int>& idx, const PixelBox& clip);
    uint32_t FanEnd(const std::vector<int>& idx, uint32_t k, uint32_t end) const;
    bool DrawFanDirect(const std::vector<int>& idx, uint32_t k, uint32_t end, const PixelBox& clip);
    void TrimTextCache();
    void DrawCommands(const DrawList& list, size_t from, size_t to);
    bool BeginDirect();
    void FlushSdl();
    void ClearTo(const Color& clear);
    void RenderGround(const DrawList& list, const Color& clear, size_t& from);
    void KeepGroundOnScreen(size_t width, size_t height, bool fresh);
    void MarkDrawn(const DrawList::Command& c, const std::vector<int>& idx, const PixelBox& clip);

    SDL_Renderer* _renderer = nullptr;
    SDL_Surface* _surface = nullptr;
    SDL_Window* _window = nullptr;
    bool _software = false;
    std::string _description;
    bool _directOn = true, _drewDirect = false;
    PixelView _view;  // this frame's pixels when drawing directly
    SDL_Surface* _target = nullptr;
    bool _sdlPending = false;
    std::vector<::SDL_Vertex> _verts;
    std::unordered_map<uint64_t, SoftImage> _softSprites;
    struct FilteredKey {
        uint64_t image;
        int sx, sy, sw, sh, w, h, flip;
        bool operator==(const FilteredKey&) const = default;
    };
    struct FilteredKeyHash {
        size_t operator()(const FilteredKey& k) const;
    };
    struct Filtered {
        SoftImage image;
        long lastUsed = 0;
    };
    // Pictures drawn at another size than their own, filtered once at that size: each frame
    // then blends them texel for texel.
    std::unordered_map<FilteredKey, Filtered, FilteredKeyHash> _filtered;
    size_t _filteredPixels = 0;
    uint64_t _textIds = 0;
    std::vector<uint32_t> _groundPixels;
    // Drawing directly, the screen keeps the ground between frames except where a frame drew
    // over it: only those tiles are put back. `_shownOn` is the screen that holds.
    DirtyTiles _shown, _drawing;
    bool _tracking = false;
    PixelView _shownOn;
    bool _skipUnchanged = false, _skipped = false;
    uint64_t _frameHash = 0;
    int _framesSkipped = 0;
    bool _fontsOk = false;
    long _frame = 0;
    std::unordered_map<uint64_t, SDL_Texture*> _spriteTextures;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
    std::unordered_map<std::string, CachedText> _texts;
    std::unordered_map<std::string, float> _widths;
    std::unordered_map<std::string, float> _fitted;  // the size a text that shrinks to fit is drawn at
    bool _groundCacheOn = true;
    SDL_Texture* _ground = nullptr;
    int _groundW = 0, _groundH = 0;
    uint64_t _groundHash = 0;
    int _groundRedraws = 0;
    std::vector<int> _scratchIdx;
};

}  // namespace engine
