#pragma once
// Pictures loaded once by name and shared; names resolve along the file search paths.
#include <map>
#include <string>

namespace engine {
class Texture2D;

class TextureCache {
public:
    static TextureCache* getInstance();

    // Cached texture for a file name or path; nullptr and a log line when missing/corrupt.
    Texture2D* addImage(const std::string& fileName);
    Texture2D* textureForKey(const std::string& key) const;
    void addTexture(const std::string& key, Texture2D* texture);   // retained
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeUnusedTextures();        // those only the cache holds
    void removeAllTextures();

private:
    TextureCache() = default;
    std::map<std::string, Texture2D*> textures_;
};

}  // namespace engine
