#pragma once
// Named sprite frames loaded from sheet property lists: root dict with "texture" (file
// name) and "frames" (name -> dict of integer "x", "y", "w", "h", optional "offsetX",
// "offsetY").
#include <map>
#include <string>

namespace engine {
class SpriteFrame;

class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // false and a log line (file and reason) when the sheet or its picture is unusable;
    // frames with broken rectangles are skipped with a log line.
    bool addSpriteFramesWithFile(const std::string& plist);
    bool addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);   // retained
    SpriteFrame* spriteFrameByName(const std::string& name) const;      // nullptr + log
    bool hasSpriteFrame(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

private:
    SpriteFrameCache() = default;
    bool loadSheet(const std::string& plist, const std::string* textureFile);
    std::map<std::string, SpriteFrame*> frames_;
    std::map<std::string, bool> loadedSheets_;
};

}  // namespace engine
