#include "engine/platform/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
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
    if (Texture2D* t = textureForKey(fileName)) return t;
    std::string full = FileUtils::getInstance()->findFullPath(fileName);
    if (full.empty()) {
        logError("TextureCache: picture %s not found along the search paths", fileName.c_str());
        return nullptr;
    }
    if (Texture2D* t = textureForKey(full)) {
        addTexture(fileName, t);
        return t;
    }
    Texture2D* t = Texture2D::createWithImageFile(full);
    if (!t) {
        logError("TextureCache: picture %s (%s) could not be decoded", fileName.c_str(), full.c_str());
        return nullptr;
    }
    addTexture(full, t);
    addTexture(fileName, t);
    return t;
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : it->second;
}

void TextureCache::addTexture(const std::string& key, Texture2D* texture) {
    if (!texture) return;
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

void TextureCache::removeUnusedTextures() {
    // A texture under two keys counts the cache twice; count the cache's keys per texture.
    std::map<Texture2D*, unsigned> keys;
    for (auto& kv : textures_) ++keys[kv.second];
    for (auto& kv : keys) {
        if (kv.first->getReferenceCount() <= kv.second) removeTexture(kv.first);
    }
}

void TextureCache::removeAllTextures() {
    for (auto& kv : textures_) kv.second->release();
    textures_.clear();
}

}  // namespace engine
