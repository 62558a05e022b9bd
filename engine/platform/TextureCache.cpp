/*
 * Keeps one shared texture per picture and finds it by the name asked for or by its full path.
 * addImage looks in the cache first, then takes what the decoder read ahead after prefetch, and
 * reads the file itself only as a last resort. Each key holds one reference, so a texture whose
 * reference count is no higher than its number of keys has no other holder; removal and trimming
 * rest on that comparison. Request numbers give the trimming order, and marks set by prefetch
 * shield cached pictures for a while.
 */
#include "engine/platform/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PictureDecoder.h"
#include "engine/platform/Texture2D.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* instance = new TextureCache();
    return instance;
}

Texture2D* TextureCache::addImage(const std::string& fileName) {
    if (fileName.empty()) {
        logError("TextureCache: empty picture name");
        return nullptr;
    }
    if (Texture2D* t = textureForKey(fileName)) {
        lastAsked_[t] = ++requests_;
        // The screen that was expected has asked, so the shield ends here and normal trimming
        // rules apply again.
        expected_.erase(t);
        return t;
    }
    std::string full = FileUtils::getInstance()->findFullPath(fileName);
    if (full.empty()) {
        logError("TextureCache: picture %s not found along the search paths", fileName.c_str());
        return nullptr;
    }
    // The same file may already be cached under another name; the new name then becomes one more
    // key to it instead of a second copy.
    if (Texture2D* t = textureForKey(full)) {
        addTexture(fileName, t);
        lastAsked_[t] = ++requests_;
        expected_.erase(t);
        return t;
    }
    Texture2D* t = takePrefetched(full);
    if (!t) t = Texture2D::createWithImageFile(full);
    if (!t) {
        logError("TextureCache: picture %s (%s) could not be decoded", fileName.c_str(), full.c_str());
        return nullptr;
    }
    // Two keys mean two references held by the cache, or one when the name is already the full
    // path, since the second call then replaces its own entry.
    addTexture(full, t);
    addTexture(fileName, t);
    lastAsked_[t] = ++requests_;
    readSinceTrim_ = true;   // trimmed once at the frame's end, not after every picture
    return t;
}

void TextureCache::trimIfRead() {
    if (readSinceTrim_) trimUnused();
}

void TextureCache::prefetch(const std::string& fileName) {
    if (fileName.empty()) return;
    // Already here: kept for the screen that will ask for it, whatever trimming comes first.
    if (Texture2D* t = textureForKey(fileName)) {
        expected_[t] = replacements_;
        return;
    }
    const std::string full = FileUtils::getInstance()->findFullPath(fileName);
    if (full.empty()) return;
    if (Texture2D* t = textureForKey(full)) {
        expected_[t] = replacements_;
        return;
    }
    PictureDecoder::getInstance()->request(full);
}

void TextureCache::cancelPrefetch(const std::string& fileName) {
    // Resolves the name just as prefetch does, because the decoder knows its requests by full
    // path.
    const std::string full = FileUtils::getInstance()->findFullPath(fileName);
    if (!full.empty()) PictureDecoder::getInstance()->discard(full);
}

// A picture read ahead on the decoder's thread; null when none was asked for (or it
// failed: it is then read here again, which logs why).
Texture2D* TextureCache::takePrefetched(const std::string& full) {
    PictureDecoder* decoder = PictureDecoder::getInstance();
    if (!decoder->isPending(full)) return nullptr;
    PictureDecoder::Picture p;
    if (!decoder->take(full, &p) || !p.ok) return nullptr;
    return Texture2D::createFromShownPixels(p.width, p.height, std::move(p.shown), full);
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    if (!texture) return;
    // Retained before the old entry is released, so that adding a texture again under its own key
    // cannot drop its last reference in between.
    texture->retain();
    auto it = textures_.find(key);
    if (it != textures_.end()) {
        it->second->release();
        it->second = texture;
    } else {
        textures_[key] = texture;
    }
}

void TextureCache::removeTexture(Texture2D* texture) {
    lastAsked_.erase(texture);
    expected_.erase(texture);
    // Goes through the whole map because a texture can sit under several keys, each with a
    // reference to give back. After the last release the pointer is only compared, never followed.
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second == texture) {
            it->second->release();
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    auto it = textures_.find(key);
    if (it == textures_.end()) return;
    it->second->release();
    textures_.erase(it);
}

// A texture under two keys counts the cache twice; count the cache's keys per texture.
std::map<Texture2D*, unsigned> TextureCache::keysPerTexture() const {
    std::map<Texture2D*, unsigned> keys;
    for (const auto& kv : textures_) ++keys[kv.second];
    return keys;
}

void TextureCache::removeUnusedTextures() {
    // The counts are a separate map, so removing entries from textures_ does not disturb this
    // loop.
    for (auto& kv : keysPerTexture()) {
        if (kv.first->getReferenceCount() <= kv.second) removeTexture(kv.first);
    }
}

void TextureCache::removeAllTextures() {
    for (auto& kv : textures_) kv.second->release();
    textures_.clear();
    lastAsked_.clear();
    expected_.clear();
}

// Asked for ahead since the screen before the last was replaced: its screen may still come.
bool TextureCache::isExpected(Texture2D* texture) const {
    auto it = expected_.find(texture);
    // A mark made at count 4 still holds at 5 (4 + 1 >= 5) and has lapsed at 6 (5 < 6).
    return it != expected_.end() && it->second + 1 >= replacements_;
}

void TextureCache::screenReplaced() {
    // Counted first, so the marks are judged against the screen now starting.
    ++replacements_;
    for (auto it = expected_.begin(); it != expected_.end();) it = isExpected(it->first) ? std::next(it) : expected_.erase(it);
}

void TextureCache::trimUnused() {
    readSinceTrim_ = false;
    std::multimap<uint64_t, Texture2D*> unused;   // oldest request first
    size_t bytes = 0;
    for (auto& kv : keysPerTexture()) {
        // With two keys, a count of 2 is the cache alone and 3 means somebody else holds it too.
        // Held and expected pictures are left out of the byte sum as well, so the budget covers
        // only what may be dropped.
        if (kv.first->getReferenceCount() > kv.second || isExpected(kv.first)) continue;
        // A texture put in by addTexture alone has no request number; it gets 0 here and so goes
        // first.
        unused.emplace(lastAsked_[kv.first], kv.first);
        bytes += kv.first->getMemoryBytes();
    }
    for (auto it = unused.begin(); it != unused.end() && bytes > unusedBudget_; ++it) {
        // The size is taken off before the removal, which may destroy the texture.
        bytes -= it->second->getMemoryBytes();
        removeTexture(it->second);
    }
}

size_t TextureCache::getTextureCount() const { return keysPerTexture().size(); }

size_t TextureCache::getMemoryBytes() const {
    size_t bytes = 0;
    for (const auto& kv : keysPerTexture()) bytes += kv.first->getMemoryBytes();
    return bytes;
}

}  // namespace engine
