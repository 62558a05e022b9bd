/*
 * Turns attribute text into numbers, colours, points, enum values and picture frames. The numeric
 * parsers trim and convert one value; the compound ones split at commas and hand each part to
 * them, so one bad part fails the whole value. A result is written to out only on success, so the
 * caller's previous value survives a refusal. Nothing is logged here: the caller gets false or
 * nullptr and has to report it.
 */
#include "engine/sceneio/SceneValues.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <vector>
#include "engine/platform/FileUtils.h"
#include "engine/platform/Texture2D.h"
#include "engine/platform/TextureCache.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"

namespace engine {

static std::string trim(const std::string& s) {
    size_t a = s.find_first_not_of(" \t\r\n");
    if (a == std::string::npos) return "";
    size_t b = s.find_last_not_of(" \t\r\n");
    return s.substr(a, b - a + 1);
}

// Empty parts are kept: "1,,2" gives three parts and an empty text gives one empty part. The
// callers' count checks and the number parsers depend on this to refuse such input.
static std::vector<std::string> splitCommas(const std::string& s) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        size_t comma = s.find(',', start);
        parts.push_back(trim(s.substr(start, comma == std::string::npos ? std::string::npos : comma - start)));
        if (comma == std::string::npos) break;
        start = comma + 1;
    }
    return parts;
}

bool SceneValues::hasSuffix(const std::string& s, const std::string& suffix) {
    // The size test comes first because the unsigned subtraction would wrap for an s shorter than
    // the suffix.
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool SceneValues::parseFloat(const std::string& raw, float* out) {
    std::string text = trim(raw);
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    float v = std::strtof(text.c_str(), &end);
    // strtof stops at the first character it cannot use, so "12px" leaves end at "p" and is
    // refused. Overflow sets ERANGE, which is why errno is cleared before the call; isfinite
    // refuses "inf" and "nan", which strtof itself accepts.
    if (*end != '\0' || errno == ERANGE || !std::isfinite(v)) return false;
    *out = v;
    return true;
}

bool SceneValues::parseInt(const std::string& raw, int* out) {
    std::string text = trim(raw);
    if (text.empty()) return false;
    char* end = nullptr;
    errno = 0;
    long v = std::strtol(text.c_str(), &end, 10);
    // long is 64 bits wide on some platforms, so the int range is tested before the cast. The
    // lower bound is written as a subtraction because 2147483648 does not fit a 32-bit long.
    if (*end != '\0' || errno == ERANGE || v < -2147483647L - 1 || v > 2147483647L) return false;
    *out = static_cast<int>(v);
    return true;
}

bool SceneValues::parseBool(const std::string& raw, bool* out) {
    std::string text = trim(raw);
    if (text == "true" || text == "1") { *out = true; return true; }
    if (text == "false" || text == "0") { *out = false; return true; }
    return false;
}

bool SceneValues::parseColor(const std::string& raw, Color3B* out) {
    std::string text = trim(raw);
    // "#ff8000" is read as 0xff8000 and the shifts give 255, 128, 0. A short form such as "#fff"
    // falls through to the comma form and is refused there for having one part.
    if (text.size() == 7 && text[0] == '#') {
        char* end = nullptr;
        unsigned long v = std::strtoul(text.c_str() + 1, &end, 16);
        if (*end != '\0') return false;
        *out = Color3B((v >> 16) & 0xff, (v >> 8) & 0xff, v & 0xff);
        return true;
    }
    auto parts = splitCommas(text);
    if (parts.size() != 3) return false;
    int c[3];
    for (int i = 0; i < 3; ++i)
        if (!parseInt(parts[i], &c[i]) || c[i] < 0 || c[i] > 255) return false;
    *out = Color3B(c[0], c[1], c[2]);
    return true;
}

bool SceneValues::parseVec2(const std::string& text, Vec2* out) {
    auto parts = splitCommas(text);
    if (parts.size() != 2) return false;
    // Filled locally so that a bad second part leaves out untouched.
    Vec2 v;
    if (!parseFloat(parts[0], &v.x) || !parseFloat(parts[1], &v.y)) return false;
    *out = v;
    return true;
}

bool SceneValues::parseRect(const std::string& text, Rect* out) {
    auto parts = splitCommas(text);
    if (parts.size() != 4) return false;
    float f[4];
    for (int i = 0; i < 4; ++i)
        if (!parseFloat(parts[i], &f[i])) return false;
    *out = Rect(f[0], f[1], f[2], f[3]);
    return true;
}

bool SceneValues::parseLength(const std::string& raw, float parentLength, float* out) {
    std::string text = trim(raw);
    if (!text.empty() && text.back() == '%') {
        // "25%" of a parent length of 320 gives 80. A lone "%" leaves an empty text, which
        // parseFloat refuses. The percentage has no bounds, so "-10%" and "150%" are accepted.
        float pct;
        if (!parseFloat(text.substr(0, text.size() - 1), &pct)) return false;
        *out = parentLength * pct / 100.f;
        return true;
    }
    return parseFloat(text, out);
}

// The two parts may mix forms: "50%,10" in a 200 by 100 parent gives (100, 10).
bool SceneValues::parsePoint(const std::string& text, const Size& parent, Vec2* out) {
    auto parts = splitCommas(text);
    if (parts.size() != 2) return false;
    Vec2 v;
    if (!parseLength(parts[0], parent.width, &v.x) || !parseLength(parts[1], parent.height, &v.y))
        return false;
    *out = v;
    return true;
}

bool SceneValues::parseEasing(const std::string& text, TimelineEasing* out) {
    static const struct { const char* name; TimelineEasing e; } kNames[] = {
        {"linear", TimelineEasing::Linear}, {"in", TimelineEasing::In},
        {"out", TimelineEasing::Out},       {"inout", TimelineEasing::InOut},
        {"instant", TimelineEasing::Instant},
    };
    // Names are compared exactly, without trimming or case folding.
    for (const auto& n : kNames)
        if (text == n.name) { *out = n.e; return true; }
    return false;
}

bool SceneValues::parseTimelineProperty(const std::string& text, TimelineProperty* out) {
    static const struct { const char* name; TimelineProperty p; } kNames[] = {
        {"position", TimelineProperty::Position}, {"scale", TimelineProperty::Scale},
        {"rotation", TimelineProperty::Rotation}, {"opacity", TimelineProperty::Opacity},
        {"color", TimelineProperty::Color},       {"visible", TimelineProperty::Visible},
        {"frame", TimelineProperty::Frame},
    };
    for (const auto& n : kNames)
        if (text == n.name) { *out = n.p; return true; }
    return false;
}

bool SceneValues::parseAlignment(const std::string& text, TextHAlignment* out) {
    if (text == "left") *out = TextHAlignment::Left;
    else if (text == "center") *out = TextHAlignment::Center;
    else if (text == "right") *out = TextHAlignment::Right;
    else return false;
    return true;
}

SpriteFrame* SceneValues::findPicture(const std::string& name) {
    if (name.empty()) return nullptr;
    auto* cache = SpriteFrameCache::getInstance();
    // The first colon splits the name, so a sheet name cannot contain one, and a name with a colon
    // is never tried as a plain frame or file.
    size_t colon = name.find(':');
    if (colon != std::string::npos) {
        std::string sheet = name.substr(0, colon);
        std::string frame = name.substr(colon + 1);
        if (!cache->addSpriteFramesWithFile(sheet)) return nullptr;
        return cache->hasSpriteFrame(frame) ? cache->spriteFrameByName(frame) : nullptr;
    }
    // A frame the cache already knows wins over a picture file of the same name.
    if (cache->hasSpriteFrame(name)) return cache->spriteFrameByName(name);
    if (FileUtils::getInstance()->findFullPath(name).empty()) return nullptr;
    Texture2D* tex = TextureCache::getInstance()->addImage(name);
    if (!tex) return nullptr;
    // A plain picture file becomes one frame that covers the whole texture, measured in pixels.
    return SpriteFrame::create(tex, Rect(0, 0, tex->getPixelsWide(), tex->getPixelsHigh()));
}

}  // namespace engine
