#pragma once
// The pictures a scene file shows, with those of the files it embeds: every attribute
// naming a .png or .jpg, and the pages of the bitmap fonts it names. Used to read a screen's pictures ahead of time on the picture
// decoder's thread (TextureCache::prefetch), so building the screen later reads none.
//
//   for (const std::string& p : ScenePictures::of("ui-game.ccbi")) cache->prefetch(p);
#include <string>
#include <vector>

namespace engine {

class ScenePictures {
public:
    // Picture names in the order met; empty for a file that cannot be found or read
    // (building the screen reports that).
    static std::vector<std::string> of(const std::string& sceneFile);
    // The same, straight to the texture cache's read-ahead.
    static void prefetch(const std::string& sceneFile);
};

}  // namespace engine
