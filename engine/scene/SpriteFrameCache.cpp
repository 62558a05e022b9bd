/*
 * Keeps sprite frames by name and fills itself from sheets, property lists whose "frames"
 * dictionary gives rectangles in one picture. loadSheet finds the list, settles on a picture,
 * checks the frames and stores the good ones through addSpriteFrame. The cache holds one reference
 * per stored frame, dropped on replacement or removal; lookups return a borrowed pointer, so a
 * caller that keeps a frame must retain it. loadedSheets_ remembers finished sheets until
 * removeSpriteFrames empties both maps.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {
namespace {
// Keeps the trailing slash so a file name can be appended: "ui/a.plist" gives "ui/", and a bare
// "a.plist" gives an empty string.
std::string folderOf(const std::string& path) {
    size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Integer field of a frame dict; false when it is missing or not a number.
bool intField(const Dictionary* d, const char* key, bool required, int* out) {
    Ref* value = d->objectForKey(key);
    if (!value) {
        *out = 0;
        return !required;
    }
    const String* s = d->valueForKey(key);
    const std::string& text = s->getString();
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // Parsing may stop at the end or at a dot, so "12.7" reads as 12 while "12px" fails.
    if (text.empty() || (end && *end != '\0' && *end != '.')) return false;
    // The limit keeps sums such as x + w in loadSheet, at most 2000000, well inside an int, and
    // also rejects numbers that strtol had to clamp.
    if (v < -1000000 || v > 1000000) return false;
    *out = static_cast<int>(v);
    return true;
}
}  // namespace

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Created on first use and never deleted, so no frames are released at program exit.
    static SpriteFrameCache* instance = new SpriteFrameCache();
    return instance;
}

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) { return loadSheet(plist, nullptr); }

bool SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
    return loadSheet(plist, &textureFile);
}

bool SpriteFrameCache::loadSheet(const std::string& plist, const std::string* textureFile) {
    // The key is the plist name as passed. Failed loads are not recorded, so a later call tries
    // again.
    if (loadedSheets_.count(plist)) return true;
    FileUtils* files = FileUtils::getInstance();
    std::string full = files->findFullPath(plist);
    if (full.empty()) {
        logError("SpriteFrameCache: sheet %s not found", plist.c_str());
        return false;
    }
    Dictionary* root = Dictionary::createWithContentsOfFile(full);
    if (!root) {
        logError("SpriteFrameCache: sheet %s is not a readable property list", plist.c_str());
        return false;
    }
    std::string texName = textureFile ? *textureFile : root->valueForKey("texture")->getString();
    if (texName.empty()) {
        // Sheets sit beside their picture: sheet.plist -> sheet.png.
        texName = plist.substr(0, plist.find_last_of('.')) + ".png";
    }
    Texture2D* texture = nullptr;
    std::string beside = folderOf(full) + texName;
    // A picture in the sheet's own folder wins: full "/res/ui/a.plist" with "a.png" tries
    // "/res/ui/a.png". If that is missing or does not load, the name goes to the texture cache as
    // it stands.
    if (files->isFileExist(beside)) texture = TextureCache::getInstance()->addImage(beside);
    if (!texture) texture = TextureCache::getInstance()->addImage(texName);
    if (!texture) {
        logError("SpriteFrameCache: sheet %s: picture %s unusable", plist.c_str(), texName.c_str());
        return false;
    }
    auto* frames = dynamic_cast<Dictionary*>(root->objectForKey("frames"));
    if (!frames) {
        logError("SpriteFrameCache: sheet %s has no \"frames\" dictionary", plist.c_str());
        return false;
    }
    const int tw = texture->getPixelsWide(), th = texture->getPixelsHigh();
    for (const std::string& name : frames->allKeys()) {
        auto* fd = dynamic_cast<Dictionary*>(frames->objectForKey(name));
        int x = 0, y = 0, w = 0, h = 0, ox = 0, oy = 0;
        bool ok = fd && intField(fd, "x", true, &x) && intField(fd, "y", true, &y) && intField(fd, "w", true, &w) &&
                  intField(fd, "h", true, &h) && intField(fd, "offsetX", false, &ox) &&
                  intField(fd, "offsetY", false, &oy);
        // A frame must lie inside its picture; anything else would read outside it.
        if (!ok || w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > tw || y + h > th) {
            // In a picture 256 wide, x = 250 with w = 10 ends at 260 and is refused. Only this
            // frame is dropped; the rest of the sheet still loads.
            logError("SpriteFrameCache: sheet %s: frame %s has a bad rectangle, skipped", plist.c_str(),
                     name.c_str());
            continue;
        }
        SpriteFrame* f = SpriteFrame::create(texture, Rect(x, y, w, h), Vec2(ox, oy), Size(w, h));
        addSpriteFrame(f, name);
    }
    loadedSheets_[plist] = true;
    return true;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    // Retain before release, so adding again the frame already stored under this name cannot free
    // it.
    frame->retain();
    auto it = frames_.find(name);
    if (it != frames_.end()) {
        it->second->release();
        it->second = frame;
    } else {
        frames_[name] = frame;
    }
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    if (it == frames_.end()) {
        logError("SpriteFrameCache: unknown frame %s", name.c_str());
        return nullptr;
    }
    return it->second;
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const { return frames_.count(name) > 0; }

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    auto it = frames_.find(name);
    if (it == frames_.end()) return;
    it->second->release();
    frames_.erase(it);
}

void SpriteFrameCache::removeSpriteFrames() {
    for (auto& kv : frames_) kv.second->release();
    frames_.clear();
    // Forget the sheets too, or loadSheet would return early and not bring their frames back.
    loadedSheets_.clear();
}

}  // namespace engine
