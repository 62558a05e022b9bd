#pragma once
// A picture: its RGBA pixels in memory and a lazily made renderer copy. Only the part
// that shows (alpha above 0) is kept, with its place in the whole picture, so mostly
// empty decoration pictures cost neither memory nor drawing time for their empty area.
// A picture read from a file lets go of its memory pixels once the renderer has its copy,
// and reads the file again when they are needed later (a new renderer, a scaled copy).
// A render target's content lives on the renderer; keepTargetPixels() stores a copy,
// read back when that renderer is replaced (a headless surface made again at another
// size), so that the new one still shows it.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Texture;
struct SDL_Renderer;

#include "engine/platform/ShownPixels.h"

namespace engine {
class Renderer;

class Texture2D : public Ref {
public:
    // rgba: width * height * 4 bytes, top row first. nullptr for empty sizes.
    static Texture2D* createFromSurfacePixels(int width, int height, const uint8_t* rgba);
    // What a decoder already cut to its shown box (PictureDecoder), read from path.
    static Texture2D* createFromShownPixels(int width, int height, ShownPixels shown, const std::string& path);
    // PNG or JPG by full path; nullptr and a log line naming the file and reason.
    static Texture2D* createWithImageFile(const std::string& fullPath);
    // A texture that can be drawn into (needs a renderer; nullptr and a log otherwise).
    static Texture2D* createRenderTarget(Renderer* renderer, int width, int height);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const;   // design units (pixels / content scale factor)
    bool isRenderTarget() const { return renderTarget_; }
    const std::string& getPath() const { return path_; }

    // A render target's drawn picture (width x height RGBA, top row first), kept for when
    // the renderer it lives on is replaced.
    void keepTargetPixels(std::vector<uint8_t> rgba);   // taken, not copied

    // --- what shows -------------------------------------------------------------------
    // The part of the picture with any coverage; empty for a wholly transparent picture.
    // Render targets report their whole size.
    const PixelBox& getShownBox() const { return shown_; }
    // Some shown pixel is translucent: the picture needs blending (render targets do).
    bool hasTranslucentPixels() const { return translucent_; }
    // The shown box's pixels (RGBA, top row first, shownBox.width * 4 bytes a row),
    // read from the file again if they were let go; a target's kept copy; empty on failure.
    const std::vector<uint8_t>& getShownPixels() const;
    // Changes with every new picture, so copies made of an older one are known stale.
    uint64_t getId() const { return id_; }
    unsigned getVersion() const { return version_; }

    // Replaces the picture (labels redraw their text); size may change.
    void updatePixels(int width, int height, const uint8_t* rgba);

    // The renderer copy of the shown box (it holds the shown box only), made on first use;
    // nullptr when it cannot be made or nothing shows.
    SDL_Texture* getSDLTexture(Renderer* renderer);
    size_t getMemoryBytes() const;   // pixels held in memory and by the renderer copy
    // The blend and tint last set on the renderer copy (the renderer sets only changes);
    // -1 and 0 after the copy is made.
    int& appliedBlend() { return appliedBlend_; }
    uint32_t& appliedTint() { return appliedTint_; }

private:
    Texture2D();
    void dropGpuCopy();
    SDL_Texture* remakeTarget(SDL_Renderer* sdl);
    bool reloadPixels() const;

    uint64_t id_;
    unsigned version_ = 0;
    int width_ = 0, height_ = 0;
    PixelBox shown_;
    bool translucent_ = false;
    mutable std::vector<uint8_t> pixels_;   // the shown box only (targets: the kept copy)
    std::string path_;
    bool renderTarget_ = false;
    SDL_Texture* gpu_ = nullptr;
    SDL_Renderer* gpuOwner_ = nullptr;
    unsigned gpuGeneration_ = 0;
    int appliedBlend_ = -1;
    uint32_t appliedTint_ = 0;
};

}  // namespace engine
