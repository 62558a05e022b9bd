#pragma once
// A sprite menu item made from picture names. Each name is a sprite-frame name when the
// frame cache knows it, otherwise a picture file resolved along the search paths.
#include <string>
#include "engine/ui/MenuItemSprite.h"

namespace engine {
class Sprite;

class MenuItemImage : public MenuItemSprite {
public:
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 Handler handler = {});
    static MenuItemImage* create(const std::string& normal, const std::string& selected,
                                 const std::string& disabled, Handler handler = {});
    bool initWithNames(const std::string& normal, const std::string& selected,
                       const std::string& disabled, Handler handler);
    const char* getClassName() const override { return "MenuItemImage"; }

    // nullptr and a log line when the name is neither a known frame nor a file.
    static Sprite* makeSprite(const std::string& name);

protected:
    MenuItemImage() = default;
};

}  // namespace engine
