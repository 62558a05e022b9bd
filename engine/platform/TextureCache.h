#pragma once
// Pictures loaded once by name and shared; names resolve along the file search paths.
// Pictures nobody else holds stay cached up to a byte budget (the most recently asked for
// kept first), so a screen shown again finds its pictures while a long climb through
// ever new scenery does not keep every background it passed.
#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <string>

namespace engine {
class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();

    // Cached texture for a file name or path; nullptr and a log line when missing/corrupt.
    Texture2D* addImage(const std::string& fileName);
    // Starts reading a picture on the decoder's thread, so that addImage finds it ready;
    // one already cached is kept, however unused, until addImage asks for it (or two
    // screens have been replaced since).
    void prefetch(const std::string& fileName);
    void cancelPrefetch(const std::string& fileName);   // read ahead but not needed after all
    Texture2D* textureForKey(const std::string& key) const;
    void addTexture(const std::string& key, Texture2D* texture);   // retained
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeUnusedTextures();        // those only the cache holds
    void removeAllTextures();

    // Drops the least recently asked for pictures that only the cache holds until those
    // left take no more than the budget.
    void trimUnused();
    // The same if a picture was read since the last trim: the director calls it at the end
    // of every frame, so a screen that reads thirty pictures walks the cache once.
    void trimIfRead();
    // A screen was replaced: pictures asked for ahead two screens ago and never asked for
    // since are left to trimming again.
    void screenReplaced();
    void setUnusedBudget(size_t bytes) { unusedBudget_ = bytes; }
    size_t getUnusedBudget() const { return unusedBudget_; }
    static constexpr size_t kDefaultUnusedBudget = 8u << 20;
    size_t getTextureCount() const;     // distinct textures held
    size_t getMemoryBytes() const;      // their pixels, in memory and on the renderer

private:
    TextureCache() = default;
    std::map<Texture2D*, unsigned> keysPerTexture() const;
    Texture2D* takePrefetched(const std::string& fullPath);

    std::map<std::string, Texture2D*> textures_;
    std::map<Texture2D*, uint64_t> lastAsked_;   // a counter of requests, not time
    // Read ahead while cached: not trimmed until asked for, or until two screens later.
    std::map<Texture2D*, unsigned> expected_;    // -> replacements_ when asked ahead
    unsigned replacements_ = 0;
    bool isExpected(Texture2D* texture) const;
    uint64_t requests_ = 0;
    bool readSinceTrim_ = false;
    size_t unusedBudget_ = kDefaultUnusedBudget;
};

}  // namespace engine
