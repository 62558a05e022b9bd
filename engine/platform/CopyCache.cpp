/*
 * Keeps painted copies in a hash map beside a list of the same keys in order of use, each map slot
 * holding its key's place in the list. find() moves a hit to the front, make() evicts from the
 * back before it stores a new copy, and removal goes through drop(), so map, list and bytes_ stay
 * in step. Copies not yet worth keeping go through paintOnce(), which reuses one texture outside
 * the byte count.
 */
#include "engine/platform/CopyCache.h"

#include <SDL.h>
#include <algorithm>
#include <vector>
#include "engine/base/Log.h"
#include "engine/platform/PixelAdder.h"

namespace engine {
namespace {
// Remembering first requests is itself bounded: forgetting them only delays a copy.
constexpr size_t kMaxAsked = 8192;

size_t mix(size_t h, uint64_t v) { return h ^ (static_cast<size_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2)); }
}  // namespace

size_t CopyKeyHash::operator()(const CopyKey& k) const {
    size_t h = static_cast<size_t>(k.texture);
    for (uint64_t v : {static_cast<uint64_t>(k.version), static_cast<uint64_t>(k.part.x), static_cast<uint64_t>(k.part.y),
                       static_cast<uint64_t>(k.part.width), static_cast<uint64_t>(k.part.height),
                       static_cast<uint64_t>(k.width), static_cast<uint64_t>(k.height),
                       static_cast<uint64_t>(static_cast<uint32_t>(k.angle)), static_cast<uint64_t>(k.flags),
                       static_cast<uint64_t>(k.tint)})
        h = mix(h, v);
    return h;
}

CopyCache::CopyCache(SDL_Renderer* renderer, size_t budgetBytes) : renderer_(renderer), budget_(budgetBytes) {}

CopyCache::~CopyCache() { clear(); }

const CopyCache::Entry* CopyCache::find(const CopyKey& key) {
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    // splice relinks the node without copying it, so the iterator kept in the slot stays valid.
    order_.splice(order_.begin(), order_, it->second.order);
    return &it->second.entry;
}

bool CopyCache::worthMaking(const CopyKey& key) {
    if (key.isPlainScale()) return true;
    if (asked_.count(key)) return true;
    // Starting over costs a forgotten key just one more scratch paint before it is kept.
    if (asked_.size() >= kMaxAsked) asked_.clear();
    asked_.emplace(key, true);
    return false;
}

// The key must not be held already, so call find() first: emplace would keep the old slot while
// the list and bytes_ still grew. A failed texture returns before the cache has changed.
const CopyCache::Entry* CopyCache::make(const CopyKey& key, const CopyRequest& request, uint32_t pixelFormat) {
    PaintedCopy painted = CopyPainter::paint(request);
    Entry e(painted);
    if (painted.width > 0 && (key.flags & CopyKey::kAdded)) {
        e.added = PixelAdder::weigh(painted.rgba.data(), painted.width, painted.height, pixelFormat);
        e.bytes = e.added.size() * sizeof(uint32_t);
    } else if (painted.width > 0) {
        e.texture = SDL_CreateTexture(renderer_, pixelFormat, SDL_TEXTUREACCESS_STATIC, painted.width, painted.height);
        if (!e.texture) {
            logError("CopyCache: cannot keep a %d x %d copy: %s", painted.width, painted.height, SDL_GetError());
            return nullptr;
        }
        upload(e.texture, painted, pixelFormat);
        e.bytes = painted.rgba.size();
    }
    e.bytes += sizeof(Slot) + sizeof(CopyKey) * 2;   // so copies that show nothing still count
    asked_.erase(key);
    // Makes room first: with a budget of 1000, 900 in use and a copy of 300, old copies go until
    // at most 700 remain. A copy larger than the whole budget empties the cache and is still kept,
    // so bytes_ can exceed the budget until the next eviction.
    evictTo(budget_ > e.bytes ? budget_ - e.bytes : 0);
    order_.push_front(key);
    auto inserted = entries_.emplace(key, Slot{e, order_.begin()});
    bytes_ += e.bytes;
    return &inserted.first->second.entry;
}

const CopyCache::Entry* CopyCache::paintOnce(const CopyRequest& request, uint32_t pixelFormat) {
    // Cut to what shows: a turned picture's empty corners cost a blend each otherwise.
    PaintedCopy painted = CopyPainter::paint(request);
    scratchEntry_ = Entry();
    if (painted.width <= 0) return &scratchEntry_;   // nothing to draw
    // The texture only grows, each side on its own: 100 x 20 followed by 30 x 50 gives 100 x 50.
    // The entry carries the painted size, since the rest may hold older pixels.
    if (!scratch_ || scratchWidth_ < painted.width || scratchHeight_ < painted.height) {
        if (scratch_) SDL_DestroyTexture(scratch_);
        scratchWidth_ = std::max(scratchWidth_, painted.width);
        scratchHeight_ = std::max(scratchHeight_, painted.height);
        scratch_ = SDL_CreateTexture(renderer_, pixelFormat, SDL_TEXTUREACCESS_STREAMING, scratchWidth_, scratchHeight_);
        if (!scratch_) {
            scratchWidth_ = scratchHeight_ = 0;
            return nullptr;
        }
    }
    upload(scratch_, painted, pixelFormat);
    scratchEntry_ = Entry(painted);
    scratchEntry_.texture = scratch_;
    return &scratchEntry_;
}

void CopyCache::upload(SDL_Texture* texture, const PaintedCopy& painted, uint32_t pixelFormat) {
    const int pitch = painted.width * 4;
    const SDL_Rect area{0, 0, painted.width, painted.height};
    if (pixelFormat == SDL_PIXELFORMAT_RGBA32) {
        SDL_UpdateTexture(texture, &area, painted.rgba.data(), pitch);
        return;
    }
    // The same pitch serves both sides, so pixelFormat must take four bytes per pixel.
    std::vector<uint8_t> converted(painted.rgba.size());
    SDL_ConvertPixels(painted.width, painted.height, SDL_PIXELFORMAT_RGBA32, painted.rgba.data(), pitch, pixelFormat,
                      converted.data(), pitch);
    SDL_UpdateTexture(texture, &area, converted.data(), pitch);
}

void CopyCache::drop(std::unordered_map<CopyKey, Slot, CopyKeyHash>::iterator it) {
    if (it->second.entry.texture) SDL_DestroyTexture(it->second.entry.texture);
    bytes_ -= it->second.entry.bytes;
    // The list place is read from the slot, so the map entry has to go last.
    order_.erase(it->second.order);
    entries_.erase(it);
}

void CopyCache::evictTo(size_t bytes) {
    while (bytes_ > bytes && !order_.empty()) drop(entries_.find(order_.back()));
}

void CopyCache::setBudget(size_t bytes) {
    budget_ = bytes;
    evictTo(budget_);
}

void CopyCache::forgetTexture(uint64_t textureId) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        // Erasing invalidates just the erased iterator, so the next one is taken beforehand.
        auto next = std::next(it);
        if (it->first.texture == textureId) drop(it);
        it = next;
    }
}

void CopyCache::clear() {
    while (!entries_.empty()) drop(entries_.begin());
    asked_.clear();
    if (scratch_) SDL_DestroyTexture(scratch_);
    scratch_ = nullptr;
    scratchWidth_ = scratchHeight_ = 0;
}

}  // namespace engine
