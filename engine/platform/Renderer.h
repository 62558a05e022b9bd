#pragma once
// The one drawing API above SDL: textured and solid quads in design units, mapped onto the
// current target (the window/headless surface, or a render texture) by the design scale.
// The renderer owns nothing it is given: textures stay their owners', the SDL renderer the
// platform's. On the software renderer it keeps ready-made copies of what it draws scaled,
// turned or tinted (CopyCache), so each such picture costs one plain copy per frame.
//
//   renderer.clear(Color4B(0, 0, 0, 255));
//   renderer.drawTexturedQuad(texture, Rect(0, 0, 32, 32), corners, tint, BlendMode::Normal);
//   renderer.present();
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "engine/base/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_FRect;
struct SDL_Rect;

namespace engine {
class CopyCache;
class Texture2D;
struct PixelBox;
struct ScreenRect;

// Multiply is the (destination colour, one) pair: dst + dst * src, used by fog and light.
enum class BlendMode { Normal, Additive, Multiply };

class Renderer {
public:
    // Owns neither: the surface is the one a windowless software renderer draws on.
    explicit Renderer(SDL_Renderer* sdl, SDL_Surface* surface = nullptr);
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
    // The same for a quad whose sides run along the axes (no turn or skew), given by where
    // the texture's bottom-left and top-right corners land: the common sprite, drawn with
    // less work per quad.
    void drawUprightTexturedQuad(Texture2D* texture, const Rect& texRectPixels, const Vec2& bottomLeft,
                                 const Vec2& topRight, Color4B tint, BlendMode mode);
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

    // --- kept copies (software renderer) ---------------------------------------------
    // Off: every quad goes straight to SDL and opaque pictures blend too, as a check that
    // the kept copies draw the same picture. On by default where the renderer is software.
    void setKeepsCopies(bool on);
    bool keepsCopies() const { return keepsCopies_; }
    size_t getCopyBytes() const;
    size_t getCopyBudget() const;
    // 0 goes back to the default: four frames of the output, at least 8 MB.
    void setCopyBudget(size_t bytes);
    // A texture's picture changed or the texture is gone: its copies are dropped.
    static void forgetTexture(uint64_t textureId);
    // Render targets drawn into on this renderer are read back once, when it is replaced,
    // so that they show on the next one: taking a picture costs no read-back.
    void keepDrawnTargets();

    SDL_Renderer* getSDLRenderer() const { return sdl_; }
    bool isSoftware() const { return software_; }
    // A static texture of the given RGBA pixels in the format this renderer blits fastest.
    SDL_Texture* makeStaticTexture(const uint8_t* rgba, int width, int height);
    uint32_t getTextureFormat() const { return textureFormat_; }   // an SDL pixel format
    // Bumped whenever a Renderer is made, so textures know to rebuild their GPU copy.
    static unsigned getGeneration();

private:
    struct Target;
    void applyClip();
    SDL_Rect viewportPixels() const;
    Vec2 toPixels(const Vec2& d) const {   // inline: every quad maps its corners
        return Vec2(offset_.x + d.x * scale_, static_cast<float>(outputHeight_) - (offset_.y + d.y * scale_));
    }
    void setBlend(void* texture, BlendMode mode, bool isTexture);
    // Rectangles on screen go through SDL's copy/fill; skewed quads through triangles.
    void drawUpright(Texture2D* texture, const PixelBox& part, const ScreenRect& shape, Color4B tint, BlendMode mode);
    void drawTurned(Texture2D* texture, const PixelBox& part, const ScreenRect& shape, Color4B tint, BlendMode mode);
    void drawSkewed(Texture2D* texture, const Rect& texRect, const Vec2 pixels[4], Color4B tint, BlendMode mode);
    // onto: the surface an additive copy is added onto (addingSurface(mode)), else null.
    bool drawKeptCopy(Texture2D* texture, const PixelBox& part, int width, int height, float angle,
                      const ScreenRect& shape, Color4B tint, BlendMode mode, SDL_Surface* onto, int areaX,
                      int areaY);
    SDL_Texture* prepareDirect(Texture2D* texture, Color4B tint, BlendMode mode);
    // Where pictures drawn in this mode are added by PixelAdder rather than blended by SDL:
    // the software renderer's own surface, while no render target is pushed; else null.
    SDL_Surface* addingSurface(BlendMode mode) const;
    bool addsOntoSurface(BlendMode mode) const;
    void addKeptCopy(SDL_Surface* onto, const std::vector<uint32_t>& pixels, int width, int height, int x, int y);
    void drawTriangles(SDL_Texture* tex, const Vec2 pixels[4], const Vec2 uv[4], Color4B color);
    static bool snapToPixels(const ScreenRect& shape, SDL_FRect* box);
    bool isOffTarget(float x0, float y0, float x1, float y1) const;
    size_t defaultCopyBudget() const;

    SDL_Renderer* sdl_;
    SDL_Surface* surface_;      // a windowless renderer's; a window's is asked for
    std::vector<Target*> targets_;
    std::map<uint64_t, Texture2D*> drawnTargets_;   // by id; forgotten when they go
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
    bool software_ = false;
    bool linear_ = false;       // textures are filtered when scaled
    bool keepsCopies_ = false;
    size_t copyBudget_ = 0;     // 0: the default for the output size
    uint32_t textureFormat_;    // SDL pixel format of the textures it makes
    std::unique_ptr<CopyCache> copies_;
};

}  // namespace engine
