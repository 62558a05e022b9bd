#pragma once
// Ready-made copies of texture parts for the software renderer, each painted once at the
// size, turn and tint it is drawn with (CopyPainter) and then only copied pixel for pixel.
// The cache is bounded by bytes and drops the least recently drawn copy first; a copy whose
// turn or tint may change every frame is only kept the second time it is asked for (the
// first time it is painted into a scratch texture), so fades and particles do not push out
// copies that are drawn every frame.
// Owns the renderer textures it makes; clear() before the SDL renderer goes.
//
//   CopyCache cache(sdlRenderer, 24 << 20);
//   const CopyCache::Entry* e = cache.find(key);
//   if (!e && cache.worthMaking(key)) e = cache.make(key, request, format);
#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>
#include "engine/platform/CopyPainter.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

struct CopyKey {
    uint64_t texture = 0;
    unsigned version = 0;
    PixelBox part;
    int width = 0, height = 0;   // on screen before the turn
    int angle = 0;               // hundredths of a degree
    uint8_t flags = 0;           // flip x, flip y, linear, added
    static constexpr uint8_t kAdded = 8;   // kept as weighed pixels for PixelAdder, no texture
    uint32_t tint = 0xffffffffu;

    bool operator==(const CopyKey& o) const {
        return texture == o.texture && version == o.version && part == o.part && width == o.width &&
               height == o.height && angle == o.angle && flags == o.flags && tint == o.tint;
    }
    bool isPlainScale() const { return angle == 0 && tint == 0xffffffffu; }
};

struct CopyKeyHash {
    size_t operator()(const CopyKey& k) const;
};

class CopyCache {
public:
    struct Entry {
        Entry() = default;
        // Where the painted pixels lie; the texture is made (or handed) apart.
        explicit Entry(const PaintedCopy& painted)
            : width(painted.width), height(painted.height), offsetX(painted.offsetX), offsetY(painted.offsetY),
              areaWidth(painted.areaWidth), areaHeight(painted.areaHeight), translucent(painted.translucent) {}
        SDL_Texture* texture = nullptr;   // null when nothing shows or the copy is added
        std::vector<uint32_t> added;      // an added copy's weighed pixels
        int width = 0, height = 0, offsetX = 0, offsetY = 0, areaWidth = 0, areaHeight = 0;
        bool translucent = false;
        size_t bytes = 0;
    };

    CopyCache(SDL_Renderer* renderer, size_t budgetBytes);
    ~CopyCache();
    CopyCache(const CopyCache&) = delete;
    CopyCache& operator=(const CopyCache&) = delete;

    const Entry* find(const CopyKey& key);          // marks it as just drawn
    // A plain scale is kept at once; a turn or tint the second time it is asked for.
    bool worthMaking(const CopyKey& key);
    // Paints and keeps the copy (pixel format: the SDL format to store it in); null when
    // the renderer cannot hold it. A key marked kAdded keeps weighed pixels instead of a
    // texture.
    const Entry* make(const CopyKey& key, const CopyRequest& request, uint32_t pixelFormat);
    // Paints a copy that is drawn this once into a scratch texture, valid until the next
    // call; null when the renderer cannot hold it.
    const Entry* paintOnce(const CopyRequest& request, uint32_t pixelFormat);
    void forgetTexture(uint64_t textureId);
    void clear();

    size_t getBytes() const { return bytes_; }
    size_t getBudget() const { return budget_; }
    void setBudget(size_t bytes);
    size_t getEntryCount() const { return entries_.size(); }

private:
    using Order = std::list<CopyKey>;
    struct Slot {
        Entry entry;
        Order::iterator order;
    };
    void evictTo(size_t bytes);
    static void upload(SDL_Texture* texture, const PaintedCopy& painted, uint32_t pixelFormat);
    void drop(std::unordered_map<CopyKey, Slot, CopyKeyHash>::iterator it);

    SDL_Renderer* renderer_;
    size_t budget_;
    size_t bytes_ = 0;
    Order order_;   // most recently drawn first
    std::unordered_map<CopyKey, Slot, CopyKeyHash> entries_;
    std::unordered_map<CopyKey, bool, CopyKeyHash> asked_;   // turns and tints asked for once
    SDL_Texture* scratch_ = nullptr;   // for copies drawn once
    int scratchWidth_ = 0, scratchHeight_ = 0;
    Entry scratchEntry_;
};

}  // namespace engine
