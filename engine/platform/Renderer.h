#pragma once
// The one drawing API above SDL: textured and solid quads in design units, mapped onto the
// current target (the window/headless surface, or a render texture) by the design scale.
#include <string>
#include <vector>
#include "engine/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_Rect;

namespace engine {
class Texture2D;
struct ScreenRect;

// Multiply is the (destination colour, one) pair: dst + dst * src, used by fog and light.
enum class BlendMode { Normal, Additive, Multiply };

class Renderer {
public:
    explicit Renderer(SDL_Renderer* sdl);   // does not own the SDL renderer
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Design units -> output pixels: pixel = offset + design * scale, y flipped.
    void setDesignMapping(float scale, const Vec2& pixelOffset);
    float getDesignScale() const;
    // The part of the window that shows the game (pixels, origin top-left). With bars,
    // clear() paints the rest in barColor and nothing drawn reaches it: two fills a frame.
    void setViewport(const Rect& pixels, bool bars, Color4B barColor);
    Size getOutputSize() const;             // pixels of the window or headless surface

    // --- frame ---------------------------------------------------------------------
    void clear(Color4B color);
    void present();

    // --- drawing -------------------------------------------------------------------
    // corners: bottom-left, bottom-right, top-right, top-left in world design units;
    // texRect: the part of the texture in pixels, origin top-left. The tint's alpha is
    // the opacity.
    void drawTexturedQuad(Texture2D* texture, const Rect& texRectPixels, const Vec2 corners[4],
                          Color4B tint, BlendMode mode);
    void drawSolidQuad(const Vec2 corners[4], Color4B color, BlendMode mode);
    unsigned long getQuadCount() const { return quads_; }   // since the last clear()

    // Clipping to a world rectangle (scroll views); nests by intersection.
    void pushClipRect(const Rect& worldRect);
    void popClipRect();

    // --- render targets (RenderTexture) ----------------------------------------------
    // While pushed, drawing goes into the target texture, one pixel per design unit,
    // world (0,0) at the texture's bottom-left.
    bool pushRenderTarget(Texture2D* target);
    void popRenderTarget();

    // --- reading back ----------------------------------------------------------------
    // RGBA bytes, top row first, of the current target.
    bool readPixels(std::vector<uint8_t>* rgba, int* width, int* height);
    bool saveScreenshot(const std::string& pngPath);   // false and a log line on failure

    SDL_Renderer* getSDLRenderer() const { return sdl_; }
    // Bumped whenever a Renderer is made, so textures know to rebuild their GPU copy.
    static unsigned getGeneration();

private:
    struct Target;
    void applyClip();
    SDL_Rect viewportPixels() const;
    Vec2 toPixels(const Vec2& design) const;
    void setBlend(void* texture, BlendMode mode, bool isTexture);
    // Rectangles on screen go through SDL's copy/fill; skewed quads through triangles.
    void copyRect(SDL_Texture* tex, const Rect& texRectPixels, const ScreenRect& shape, Color4B tint);
    void drawTriangles(SDL_Texture* tex, const Vec2 pixels[4], const Vec2 uv[4], Color4B color);
    static bool snapToPixels(const ScreenRect& shape, SDL_FRect* box);

    SDL_Renderer* sdl_;
    std::vector<Target*> targets_;
    std::vector<Rect> clips_;
    unsigned long quads_ = 0;
    void refreshOutputHeight();
    float scale_ = 1;
    Vec2 offset_;
    Rect viewport_;           // window pixels that show the game
    bool bars_ = false;
    Color4B barColor_{0, 0, 0, 255};
    int outputWidth_ = 0;       // pixels of the current target, for clipping triangles
    int outputHeight_ = 0;      // pixels of the current target, for the y flip
};

}  // namespace engine
