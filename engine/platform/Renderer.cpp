/*
 * Keeps the state around the quads drawn through SDL: which target is current, how design units
 * become its pixels, what clips it, and how much memory kept copies may take. Mapping and clips
 * belong to the current target: pushing one puts them aside and starts fresh, popping brings them
 * back. The output size is refreshed before the clip is applied, since the y flip needs the
 * current target's height. A frame starts with clear(), which also follows a resized window, and
 * ends with present().
 */
#include "engine/platform/Renderer.h"

#include <SDL.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include "engine/base/Log.h"
#include "engine/platform/CopyCache.h"
#include "engine/platform/Image.h"
#include "engine/platform/Texture2D.h"

namespace engine {
namespace {
// Goes up when a renderer with SDL behind it is made and again when it is destroyed, so a texture
// built under an older number can tell that its SDL copy is stale.
unsigned g_generation = 0;
std::vector<Renderer*> g_renderers;   // live ones, told when a texture goes
constexpr size_t kMinCopyBudget = 8u << 20;

// Textures in the window's own channel order blit without a conversion per pixel.
uint32_t fastestTextureFormat(SDL_Renderer* sdl) {
    SDL_Window* window = sdl ? SDL_RenderGetWindow(sdl) : nullptr;
    if (!window) return SDL_PIXELFORMAT_RGBA32;   // the headless surface is RGBA32
    const uint32_t f = SDL_GetWindowPixelFormat(window);
    // RGB888 has ARGB8888's layout with the alpha byte unused. Textures take the variant with
    // alpha, or their translucency would be lost.
    if (f == SDL_PIXELFORMAT_RGB888 || f == SDL_PIXELFORMAT_ARGB8888) return SDL_PIXELFORMAT_ARGB8888;
    if (f == SDL_PIXELFORMAT_BGR888 || f == SDL_PIXELFORMAT_ABGR8888) return SDL_PIXELFORMAT_ABGR8888;
    return SDL_PIXELFORMAT_RGBA32;
}

bool scaledSmoothly() {
    // An unset hint counts as nearest, SDL's own default. The constructor asks once, so a later
    // change of the hint does not reach linear_.
    const char* q = SDL_GetHint(SDL_HINT_RENDER_SCALE_QUALITY);
    return q && std::strcmp(q, "0") != 0 && std::strcmp(q, "nearest") != 0;
}
}  // namespace

// One entry per pushed render target: what to restore when it is popped.
struct Renderer::Target {
    // Null when the window or headless surface was current. Scale, offset and clips are also those
    // of the outer target, while width and height are the pushed target's own.
    SDL_Texture* previous;
    float scale;
    Vec2 offset;
    int width;
    int height;
    std::vector<Rect> clips;
};

unsigned Renderer::getGeneration() { return g_generation; }

Renderer::Renderer(SDL_Renderer* sdl, SDL_Surface* surface)
    : sdl_(sdl), surface_(surface), textureFormat_(fastestTextureFormat(sdl)) {
    if (sdl_) {
        ++g_generation;
        SDL_RendererInfo info;
        software_ = SDL_GetRendererInfo(sdl_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        linear_ = scaledSmoothly();
        copies_ = std::make_unique<CopyCache>(sdl_, kMinCopyBudget);
        keepsCopies_ = software_;
    }
    g_renderers.push_back(this);
    refreshOutputHeight();
}

Renderer::~Renderer() {
    // Must come first: reading the targets back needs the SDL renderer and their textures alive,
    // so the platform may destroy its SDL renderer only after this object.
    keepDrawnTargets();
    g_renderers.erase(std::remove(g_renderers.begin(), g_renderers.end(), this), g_renderers.end());
    copies_.reset();   // its textures go while the SDL renderer is still there
    for (Target* t : targets_) delete t;
    if (sdl_) ++g_generation;   // textures made for this renderer die with it
}

// Reaches every live renderer, since each has its own cache. drawnTargets_ holds bare pointers, so
// a texture that goes away has to be forgotten before keepDrawnTargets() walks the map.
void Renderer::forgetTexture(uint64_t textureId) {
    for (Renderer* r : g_renderers) {
        if (r->copies_) r->copies_->forgetTexture(textureId);
        r->drawnTargets_.erase(textureId);
    }
}

void Renderer::keepDrawnTargets() {
    std::map<uint64_t, Texture2D*> drawn;
    // Each push below enters its target in drawnTargets_ again. Swapping the map out first keeps
    // the one being walked untouched.
    drawn.swap(drawnTargets_);
    for (const auto& entry : drawn) {
        Texture2D* target = entry.second;
        if (!pushRenderTarget(target)) continue;
        std::vector<uint8_t> rgba;
        if (readPixels(&rgba, nullptr, nullptr)) target->keepTargetPixels(std::move(rgba));
        popRenderTarget();
    }
    drawnTargets_.clear();   // the pushes above drew nothing
}

void Renderer::setKeepsCopies(bool on) {
    // Asking for copies on a renderer that is not software leaves them off. Switching off also
    // frees the copies already made.
    keepsCopies_ = on && software_ && copies_;
    if (!keepsCopies_ && copies_) copies_->clear();
}

size_t Renderer::getCopyBytes() const { return copies_ ? copies_->getBytes() : 0; }
size_t Renderer::getCopyBudget() const { return copies_ ? copies_->getBudget() : 0; }

void Renderer::setCopyBudget(size_t bytes) {
    // The 0 is stored as it is, not the size it stands for, so clear() can work the default out
    // again when the window changes.
    copyBudget_ = bytes;
    if (copies_) copies_->setBudget(bytes ? bytes : defaultCopyBudget());
}

// Room for the scenery, HUD and masks of a few screens at the output's own size.
size_t Renderer::defaultCopyBudget() const {
    // A 1920x1080 output takes 8,294,400 bytes a frame, so 33,177,600 for four; at 640x480 four
    // frames are only 4,915,200 and the minimum wins. The cast comes before the products so that
    // they are not computed in int.
    const size_t frame = static_cast<size_t>(std::max(0, outputWidth_)) * std::max(0, outputHeight_) * 4;
    return std::max(kMinCopyBudget, frame * 4);
}

SDL_Texture* Renderer::makeStaticTexture(const uint8_t* rgba, int width, int height) {
    if (!sdl_) return nullptr;
    SDL_Texture* tex = SDL_CreateTexture(sdl_, textureFormat_, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!tex) return nullptr;
    // Rows must be packed without padding. The formats textureFormat_ can hold all take four bytes
    // a pixel, so one pitch serves both source and converted pixels.
    const int pitch = width * 4;
    if (textureFormat_ == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(tex, nullptr, rgba, pitch);
        return tex;
    }
    std::vector<uint8_t> converted(static_cast<size_t>(pitch) * height);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_RGBA32, rgba, pitch, textureFormat_, converted.data(), pitch);
    SDL_UpdateTexture(tex, nullptr, converted.data(), pitch);
    return tex;
}

void Renderer::setDesignMapping(float scale, const Vec2& pixelOffset) {
    if (targets_.empty()) {
        scale_ = scale;
        offset_ = pixelOffset;
    } else {
        // Drawing into a target: apply to the window once the targets are popped.
        targets_.front()->scale = scale;
        // The front entry holds the window's mapping. Later entries hold the mapping of an outer
        // render target, which must stay at one pixel per unit.
        targets_.front()->offset = pixelOffset;
    }
    refreshOutputHeight();
}

float Renderer::getDesignScale() const { return scale_; }

void Renderer::setViewport(const Rect& pixels, bool bars, Color4B barColor) {
    viewport_ = pixels;
    bars_ = bars;
    barColor_ = barColor;
    // With a target pushed the new viewport waits: the pop that returns to the window applies the
    // clip again.
    if (targets_.empty()) applyClip();
}

Size Renderer::getOutputSize() const {
    int w = 0, h = 0;
    if (sdl_) SDL_GetRendererOutputSize(sdl_, &w, &h);
    return Size(static_cast<float>(w), static_cast<float>(h));
}

void Renderer::clear(Color4B color) {
    quads_ = 0;
    refreshOutputHeight();   // the window may have been resized
    // Skipped while a target is pushed, because the output size is then the target's and would
    // give a budget unrelated to the window.
    if (copies_ && copyBudget_ == 0 && targets_.empty()) copies_->setBudget(defaultCopyBudget());
    if (!sdl_) return;
    SDL_SetRenderDrawBlendMode(sdl_, SDL_BLENDMODE_NONE);
    if (!bars_ || !targets_.empty()) {
        SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
        SDL_RenderClear(sdl_);
        return;
    }
    // The clip keeps the clear to the viewport: lift it for the bars, then restore it.
    SDL_RenderSetClipRect(sdl_, nullptr);
    SDL_SetRenderDrawColor(sdl_, barColor_.r, barColor_.g, barColor_.b, barColor_.a);
    SDL_RenderClear(sdl_);
    SDL_SetRenderDrawColor(sdl_, color.r, color.g, color.b, color.a);
    const SDL_Rect vp = viewportPixels();
    SDL_RenderFillRect(sdl_, &vp);
    applyClip();
}

SDL_Rect Renderer::viewportPixels() const {
    return SDL_Rect{static_cast<int>(viewport_.origin.x), static_cast<int>(viewport_.origin.y),
                    static_cast<int>(viewport_.size.width), static_cast<int>(viewport_.size.height)};
}

void Renderer::present() {
    if (sdl_) SDL_RenderPresent(sdl_);
}

void Renderer::refreshOutputHeight() {
    // Callers change targets_ first, then call this. toPixels() flips y with the height: at 720
    // high, scale 2 and no offset, design y 100 lands on row 520.
    if (!targets_.empty()) {
        outputWidth_ = targets_.back()->width;
        outputHeight_ = targets_.back()->height;
    } else if (sdl_) {
        SDL_GetRendererOutputSize(sdl_, &outputWidth_, &outputHeight_);
    }
}

// --- clipping ------------------------------------------------------------------------

void Renderer::pushClipRect(const Rect& worldRect) {
    Rect r = worldRect;
    if (!clips_.empty()) {
        // The top entry is already cut by those below it, so comparing with it alone is enough.
        // Spans 0..50 and 70..90 give x0 70, x1 50 and a width held at 0; the empty entry is still
        // pushed so that pops keep matching.
        const Rect& o = clips_.back();
        float x0 = std::max(r.getMinX(), o.getMinX()), y0 = std::max(r.getMinY(), o.getMinY());
        float x1 = std::min(r.getMaxX(), o.getMaxX()), y1 = std::min(r.getMaxY(), o.getMaxY());
        r = Rect(x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0));
    }
    clips_.push_back(r);
    applyClip();
}

void Renderer::popClipRect() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

void Renderer::applyClip() {
    if (!sdl_) return;
    // On the window with bars, everything stays inside the viewport.
    const bool toViewport = bars_ && targets_.empty();
    if (clips_.empty()) {
        if (!toViewport) {
            SDL_RenderSetClipRect(sdl_, nullptr);
            return;
        }
        const SDL_Rect vp = viewportPixels();
        SDL_RenderSetClipRect(sdl_, &vp);
        return;
    }
    const Rect& r = clips_.back();
    // The y flip puts the rectangle's largest y at the top of the screen, so the top-left pixel
    // corner comes from min x and max y.
    Vec2 tl = toPixels(Vec2(r.getMinX(), r.getMaxY()));
    Vec2 br = toPixels(Vec2(r.getMaxX(), r.getMinY()));
    SDL_Rect px{static_cast<int>(std::floor(tl.x)), static_cast<int>(std::floor(tl.y)),
                static_cast<int>(std::ceil(br.x - tl.x)), static_cast<int>(std::ceil(br.y - tl.y))};
    if (toViewport) {
        const SDL_Rect vp = viewportPixels();
        SDL_Rect both;
        if (SDL_IntersectRect(&px, &vp, &both)) px = both;
        else px = SDL_Rect{0, 0, 0, 0};
    }
    // A rectangle flat in either direction ends with zero width here, which is why the next test
    // looks at the width alone.
    if (px.w <= 0 || px.h <= 0) px = SDL_Rect{0, 0, 0, 0};
    if (px.w == 0) {
        // SDL treats an empty clip as "no clip": clip to a pixel off the target instead.
        px = SDL_Rect{-2, -2, 1, 1};
    }
    SDL_RenderSetClipRect(sdl_, &px);
}

// --- render targets ------------------------------------------------------------------

bool Renderer::pushRenderTarget(Texture2D* target) {
    if (!sdl_ || !target || !target->isRenderTarget()) {
        logError("Renderer::pushRenderTarget: not a render target");
        return false;
    }
    SDL_Texture* tex = target->getSDLTexture(this);
    if (!tex) return false;
    // Taken before SDL switches, while SDL_GetRenderTarget still names the outer target. If the
    // switch fails nothing else has changed, and the caller must not pop, or it would end an outer
    // target instead.
    auto* saved = new Target{SDL_GetRenderTarget(sdl_), scale_, offset_, target->getPixelsWide(), target->getPixelsHigh(), clips_};
    if (SDL_SetRenderTarget(sdl_, tex) != 0) {
        logError("Renderer::pushRenderTarget: %s", SDL_GetError());
        delete saved;
        return false;
    }
    targets_.push_back(saved);
    drawnTargets_[target->getId()] = target;
    refreshOutputHeight();
    scale_ = 1;
    offset_ = Vec2(0, 0);
    clips_.clear();
    applyClip();
    return true;
}

void Renderer::popRenderTarget() {
    if (targets_.empty()) return;
    Target* t = targets_.back();
    // The entry leaves the stack before the size is refreshed, which would otherwise read the
    // popped target's. The clip goes last, as it needs the restored mapping, height and stack.
    targets_.pop_back();
    SDL_SetRenderTarget(sdl_, t->previous);
    scale_ = t->scale;
    offset_ = t->offset;
    clips_ = t->clips;
    delete t;
    refreshOutputHeight();
    applyClip();
}

// --- reading back --------------------------------------------------------------------

bool Renderer::readPixels(std::vector<uint8_t>* rgba, int* width, int* height) {
    if (!sdl_ || !rgba) return false;
    int w = 0, h = 0;
    if (SDL_GetRendererOutputSize(sdl_, &w, &h) != 0) return false;
    // A pushed target's own size replaces the renderer's, so buffer and row length match what is
    // read: 100x50 takes 20,000 bytes in rows of 400.
    if (SDL_Texture* t = SDL_GetRenderTarget(sdl_)) SDL_QueryTexture(t, nullptr, nullptr, &w, &h);
    rgba->assign(static_cast<size_t>(w) * h * 4, 0);
    SDL_RenderSetClipRect(sdl_, nullptr);
    int rc = SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba->data(), w * 4);
    // Runs before the result is checked, so a failed read also leaves the clip in force. Width and
    // height are written only on success.
    applyClip();
    if (rc != 0) {
        logError("Renderer::readPixels: %s", SDL_GetError());
        return false;
    }
    if (width) *width = w;
    if (height) *height = h;
    return true;
}

bool Renderer::saveScreenshot(const std::string& pngPath) {
    std::vector<uint8_t> px;
    int w = 0, h = 0;
    if (!readPixels(&px, &w, &h)) {
        logError("Renderer::saveScreenshot: cannot read the screen for %s", pngPath.c_str());
        return false;
    }
    // One PNG writer for the whole engine: the screen goes through an Image.
    Image shot;
    return shot.initWithRawData(w, h, px.data()) && shot.saveToPNG(pngPath);
}

}  // namespace engine
