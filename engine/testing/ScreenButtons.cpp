/*
 * Lists the menu items that have a selector and a parent as a JSON array, with their rectangles in
 * window pixels. The node search serves as a plain tree walk here: its callback appends to the
 * text and returns false to keep going.
 */
#include "engine/testing/ScreenButtons.h"
#include <algorithm>
#include <cstdio>
#include "engine/scene/Director.h"
#include "engine/testing/NodeQuery.h"
#include "engine/testing/SceneDump.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"

namespace engine {
namespace {
// Design units to window pixels: the inverse of the director's affine window-to-design map.
Vec2 toWindow(const Vec2& design) {
    // Samples the forward map at two points to get an offset and a scale per axis. If pixel y 0
    // maps to 800 and 1000 to -200, sy is -1, and design y 700 lands on pixel (700 - 800) / -1 =
    // 100.
    Director* d = Director::getInstance();
    const Vec2 o = d->convertToGL(Vec2(0, 0));
    const Vec2 far = d->convertToGL(Vec2(1000, 1000));
    const float sx = (far.x - o.x) / 1000, sy = (far.y - o.y) / 1000;
    return Vec2(sx != 0 ? (design.x - o.x) / sx : 0, sy != 0 ? (design.y - o.y) / sy : 0);
}

bool pressable(MenuItem* item) {
    if (!item->isEnabled() || !NodeQuery::isShown(item)) return false;
    auto* menu = dynamic_cast<Menu*>(item->getParent());
    return !menu || menu->isEnabled();
}
}  // namespace

std::string ScreenButtons::toJson(Node* root) {
    std::string out = "[";
    NodeQuery::findFirst(root, [&](Node* n) {
        auto* item = dynamic_cast<MenuItem*>(n);
        if (!item || item->getSelectorName().empty() || !item->getParent()) return false;
        const Rect r = item->rect();
        // The y axis can flip on the way to the window, so a and b are just opposite corners; min
        // and abs below turn them into a top-left corner and a size.
        const Vec2 a = toWindow(item->getParent()->convertToWorldSpace(r.origin));
        const Vec2 b = toWindow(item->getParent()->convertToWorldSpace(
            Vec2(r.origin.x + r.size.width, r.origin.y + r.size.height)));
        char buf[160];
        std::snprintf(buf, sizeof buf, "%s{\"selector\":\"%s\",\"pressable\":%s,\"x\":%.1f,\"y\":%.1f,\"w\":%.1f,\"h\":%.1f}",
                      out.size() > 1 ? "," : "", SceneDump::escape(item->getSelectorName()).c_str(),
                      pressable(item) ? "true" : "false", std::min(a.x, b.x), std::min(a.y, b.y),
                      std::abs(b.x - a.x), std::abs(b.y - a.y));
        out += buf;
        return false;
    });
    return out + "]";
}

}  // namespace engine
