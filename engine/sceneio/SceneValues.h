#pragma once
// Parsing of the attribute values of scene files, shared by the reader and the loaders.
// Every parser is strict: trailing junk or an empty text is refused.
#include <string>
#include "engine/base/Geometry.h"
#include "engine/sceneio/Timeline.h"
#include "engine/ui/LabelProtocol.h"

namespace engine {
class SpriteFrame;

class SceneValues {
public:
    static bool parseFloat(const std::string& text, float* out);
    static bool parseInt(const std::string& text, int* out);
    static bool parseBool(const std::string& text, bool* out);        // true/false/1/0
    static bool parseColor(const std::string& text, Color3B* out);    // "#rrggbb" or "r,g,b"
    static bool parseVec2(const std::string& text, Vec2* out);        // "a,b"
    static bool parseRect(const std::string& text, Rect* out);        // "x,y,w,h"
    // A number, or a percentage ("50%") of the parent's length.
    static bool parseLength(const std::string& text, float parentLength, float* out);
    // "x,y" where each part may be a percentage of the parent's width / height.
    static bool parsePoint(const std::string& text, const Size& parent, Vec2* out);
    static bool parseEasing(const std::string& text, TimelineEasing* out);
    static bool parseTimelineProperty(const std::string& text, TimelineProperty* out);
    static bool parseAlignment(const std::string& text, TextHAlignment* out);   // left|center|right

    // A picture by name: "sheet.plist:frame.png" (the sheet is loaded into the frame cache),
    // a frame name the cache knows, or a picture file. nullptr when none of them exists.
    static SpriteFrame* findPicture(const std::string& name);
    // Whether s ends with suffix.
    static bool hasSuffix(const std::string& s, const std::string& suffix);
};

}  // namespace engine
