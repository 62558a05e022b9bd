#pragma once
// A picture in memory (RGBA pixels) with a lazily made GPU copy for the current renderer.
// A render target's content lives on the renderer; keepTargetPixels() stores a copy so
// that a new renderer (a headless surface made again at another size) still shows it.
#include <string>
#include <vector>
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Texture;
struct SDL_Renderer;

namespace engine {
class Renderer;

class Texture2D : public Ref {
public:
    // rgba: width * height * 4 bytes, top row first. nullptr for empty sizes.
    static Texture2D* createFromSurfacePixels(int width, int height, const uint8_t* rgba);
    // PNG or JPG by full path; nullptr and a log line naming the file and reason.
    static Texture2D* createWithImageFile(const std::string& fullPath);
    // A texture that can be drawn into (needs a renderer; nullptr and a log otherwise).
    static Texture2D* createRenderTarget(Renderer* renderer, int width, int height);
    ~Texture2D() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const;   // design units (pixels / content scale factor)
    const std::vector<uint8_t>& getPixels() const { return pixels_; }   // targets: the kept copy
    bool isRenderTarget() const { return renderTarget_; }
    const std::string& getPath() const { return path_; }

    // A render target's drawn picture (width x height RGBA, top row first), kept for when
    // the renderer it lives on is replaced.
    void keepTargetPixels(const std::vector<uint8_t>& rgba);

    // Replaces the picture (labels redraw their text); size may change.
    void updatePixels(int width, int height, const uint8_t* rgba);

    // The GPU copy for this renderer, made on first use; nullptr when it cannot be made.
    SDL_Texture* getSDLTexture(Renderer* renderer);

private:
    Texture2D() = default;
    void dropGpuCopy();
    SDL_Texture* remakeTarget(SDL_Renderer* sdl);

    int width_ = 0, height_ = 0;
    std::vector<uint8_t> pixels_;
    std::string path_;
    bool renderTarget_ = false;
    SDL_Texture* gpu_ = nullptr;
    SDL_Renderer* gpuOwner_ = nullptr;
    unsigned gpuGeneration_ = 0;
};

}  // namespace engine
