/*
 * Walks a node tree recursively and appends each node to one string as an indented JSON object.
 * Coordinates pass through a formatter that keeps them short, and names and texts through an
 * escaper, so that quotes or control characters in them cannot break the JSON. Writing to a file
 * uses the same string and succeeds once the stream has closed without an error.
 */
#include "engine/testing/SceneDump.h"
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/testing/NodeQuery.h"

namespace engine {
namespace {

std::string number(float v) {
    // JSON has no way to write NaN or infinity as a number.
    if (!std::isfinite(v)) return "null";
    // The largest float takes 39 digits, and with a sign and ".000" that makes 44 characters, so
    // it still fits.
    char buf[48];
    if (v == std::floor(v) && std::fabs(v) < 1e9f) {
        std::snprintf(buf, sizeof buf, "%.0f", v);
    } else {
        std::snprintf(buf, sizeof buf, "%.3f", v);
        // Trim trailing zeros so dumps stay short and stable.
        std::string s(buf);
        while (!s.empty() && s.back() == '0') s.pop_back();
        // The dot stops the loop above, which protects the zeros before it: 99.9999 prints as
        // "100.000", shrinks to "100." and ends as "100".
        if (!s.empty() && s.back() == '.') s.pop_back();
        // A tiny negative such as -0.0001 prints as "-0.000" and is trimmed to "-0", which would
        // differ from a plain 0 when dumps are compared.
        return s == "-0" ? "0" : s;
    }
    std::string s(buf);
    return s == "-0" ? "0" : s;
}

std::string pair(float a, float b) { return "[" + number(a) + ", " + number(b) + "]"; }

// Appends one object with no line break after its closing brace, because the caller decides
// between a comma and a bare newline. depth counts steps of two spaces.
void write(const Node* n, int depth, std::string* out) {
    const std::string pad(depth * 2, ' ');
    const std::string in = pad + "  ";
    // A position is relative to the parent, so the parent converts it; a node without one has its
    // position taken as it is.
    Vec2 world = n->getParent() ? n->getParent()->convertToWorldSpace(n->getPosition())
                                : n->getPosition();
    *out += pad + "{\n";
    *out += in + "\"class\": \"" + SceneDump::escape(n->getClassName()) + "\",\n";
    *out += in + "\"tag\": " + std::to_string(n->getTag()) + ",\n";
    *out += in + "\"name\": \"" + SceneDump::escape(n->getName()) + "\",\n";
    *out += in + "\"position\": " + pair(n->getPositionX(), n->getPositionY()) + ",\n";
    *out += in + "\"world\": " + pair(world.x, world.y) + ",\n";
    *out += in + "\"size\": " + pair(n->getContentSize().width, n->getContentSize().height) + ",\n";
    // Where the content box is drawn on the screen (design units, through the scene's view).
    const Rect drawn = NodeQuery::drawnBox(n);
    *out += in + "\"drawn\": [" + number(drawn.getMinX()) + ", " + number(drawn.getMinY()) + ", " +
            number(drawn.getMaxX()) + ", " + number(drawn.getMaxY()) + "],\n";
    *out += in + "\"scale\": " + pair(n->getScaleX(), n->getScaleY()) + ",\n";
    *out += in + "\"visible\": " + (n->isVisible() ? "true" : "false") + ",\n";
    *out += in + "\"opacity\": " + std::to_string(n->getOpacity()) + ",\n";
    *out += in + "\"text\": \"" + SceneDump::escape(n->getDumpText()) + "\",\n";
    *out += in + "\"children\": [";
    const auto& children = n->getChildren();
    if (!children.empty()) {
        *out += "\n";
        for (size_t i = 0; i < children.size(); ++i) {
            // One step for the members of this object and one more for the elements of its array.
            write(children[i], depth + 2, out);
            *out += i + 1 < children.size() ? ",\n" : "\n";
        }
        *out += in;
    }
    *out += "]\n" + pad + "}";
}

}  // namespace

std::string SceneDump::escape(const std::string& text) {
    std::string out;
    // As signed chars, bytes from 0x80 up would be negative and fall under the control character
    // test below; unsigned, they pass through and UTF-8 text stays whole.
    for (unsigned char c : text) {
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            default:
                if (c < 0x20) {
                    char buf[8];
                    std::snprintf(buf, sizeof buf, "\\u%04x", c);
                    out += buf;
                } else {
                    out += static_cast<char>(c);
                }
        }
    }
    return out;
}

std::string SceneDump::toJson(const Node* root) {
    if (!root) return "null\n";
    std::string out;
    write(root, 0, &out);
    out += "\n";
    return out;
}

bool SceneDump::writeFile(const Node* root, const std::string& path) {
    std::error_code ec;
    std::filesystem::path p(path);
    // The error code keeps this call from throwing. It is not tested, since a folder that is still
    // missing makes the open below fail, and that is reported.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) {
        logError("SceneDump: cannot write %s", path.c_str());
        return false;
    }
    f << toJson(root);
    f.close();
    if (!f) {
        logError("SceneDump: writing %s failed", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
