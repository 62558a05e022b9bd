/*
 * Builds a sprite menu item from picture names: makeSprite() turns each name into a sprite, and
 * initWithImages() of the base class takes them over. Only the normal picture is required.
 */
#include "engine/ui/MenuItemImage.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected, Handler handler) {
    return create(normal, selected, "", std::move(handler));
}

MenuItemImage* MenuItemImage::create(const std::string& normal, const std::string& selected,
                                     const std::string& disabled, Handler handler) {
    auto* item = new MenuItemImage();
    if (item->initWithNames(normal, selected, disabled, std::move(handler))) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

bool MenuItemImage::initWithNames(const std::string& normal, const std::string& selected,
                                  const std::string& disabled, Handler handler) {
    Sprite* n = makeSprite(normal);
    // Without a normal picture the item is not created. A selected or disabled name that cannot be
    // found gives null instead, and the normal image stands in for it.
    if (!n) return false;
    // An empty name means no such variant, and skipping makeSprite() avoids a log line for it.
    Sprite* s = selected.empty() ? nullptr : makeSprite(selected);
    Sprite* d = disabled.empty() ? nullptr : makeSprite(disabled);
    return initWithImages(n, s, d, std::move(handler));
}

Sprite* MenuItemImage::makeSprite(const std::string& name) {
    auto* cache = SpriteFrameCache::getInstance();
    // A colon decides the form first: "ui.plist:start.png" loads ui.plist and asks for start.png.
    // If either step fails, control drops to the log line below without trying the name as a file.
    size_t colon = name.find(':');
    if (colon != std::string::npos) {
        // "sheet.plist:frame.png": the sheet is loaded on demand.
        std::string frame = name.substr(colon + 1);
        if (cache->addSpriteFramesWithFile(name.substr(0, colon)) && cache->hasSpriteFrame(frame))
            return Sprite::createWithSpriteFrameName(frame);
    } else if (cache->hasSpriteFrame(name)) {
        return Sprite::createWithSpriteFrameName(name);
    } else if (!FileUtils::getInstance()->findFullPath(name).empty()) {
        return Sprite::create(name);
    }
    log("MenuItemImage: no frame or picture named '%s'", name.c_str());
    return nullptr;
}

}  // namespace engine
