/*
 * Works out where the desktop window opens, in screen points, and carries its state from one run
 * to the next. fitDisplay derives a placement from the display alone, while load rebuilds a
 * remembered one that isOnDisplay can then test against the present display. load reads the same
 * five keys that save writes, so the two must change together.
 */
#include "engine/platform/WindowPlacement.h"

#include <algorithm>
#include <cmath>
#include "engine/base/Log.h"
#include "engine/platform/UserDefault.h"

namespace engine {
namespace {
const char* const kKeyX = "windowX";
const char* const kKeyY = "windowY";
const char* const kKeyWidth = "windowWidth";
const char* const kKeyHeight = "windowHeight";
const char* const kKeyFullscreen = "windowFullscreen";

bool sideOk(int v) { return v >= 1 && v <= WindowPlacement::kMaxSide; }
}  // namespace

WindowPlacement WindowPlacement::fitDisplay(const Rect& usable, const WindowFrame& frame) {
    const float availW = usable.size.width - frame.left - frame.right;
    const float availH = usable.size.height - frame.top - frame.bottom;
    // Three wide for five high, in whole points.
    int w = static_cast<int>(std::floor(std::min(availW, availH * 3 / 5)));
    // Rounding down to a multiple of three keeps the shape exact in integers: 500 points become
    // 498, and 498 / 3 * 5 gives 830. A frame larger than the display makes w negative, and the
    // minimum catches that too.
    w = std::max(kMinWidth, w - w % 3);
    WindowPlacement p;
    p.width = w;
    p.height = std::max(kMinHeight, w / 3 * 5);
    const float outerW = static_cast<float>(p.width + frame.left + frame.right);
    const float outerH = static_cast<float>(p.height + frame.top + frame.bottom);
    // The lower limit of zero puts a window larger than the area at its top-left corner instead of
    // pushing the title bar outside. The frame's left and top are added because x and y place the
    // client area, not the outer edge.
    p.x = static_cast<int>(usable.origin.x + std::max(0.0f, (usable.size.width - outerW) / 2)) + frame.left;
    p.y = static_cast<int>(usable.origin.y + std::max(0.0f, (usable.size.height - outerH) / 2)) + frame.top;
    return p;
}

bool WindowPlacement::isOnDisplay(const Rect& usable, const WindowFrame& frame) const {
    if (x == kCentred || y == kCentred) return true;
    // The title bar must be reachable: its top inside the area, and a good part of the width.
    const float top = static_cast<float>(y - frame.top);
    const float left = static_cast<float>(x), right = static_cast<float>(x + width);
    const float overlap = std::min(right, usable.getMaxX()) - std::max(left, usable.getMinX());
    // A window 480 wide needs 100 points in view; one narrower than 200 needs only half its width.
    return top >= usable.getMinY() && top < usable.getMaxY() - 16 && overlap >= std::min(100.0f, width / 2.0f);
}

bool WindowPlacement::load(WindowPlacement* out) {
    UserDefault* store = UserDefault::getInstance();
    if (!store->hasKey(kKeyWidth) || !store->hasKey(kKeyHeight)) return false;
    WindowPlacement p;
    p.width = store->getIntegerForKey(kKeyWidth, 0);
    p.height = store->getIntegerForKey(kKeyHeight, 0);
    p.x = store->getIntegerForKey(kKeyX, kCentred);
    p.y = store->getIntegerForKey(kKeyY, kCentred);
    p.fullscreen = store->getBoolForKey(kKeyFullscreen, false);
    // Checked before the minimum is applied: a stored width of 0 is refused, while 100 passes and
    // is raised to 240. On refusal *out stays untouched.
    if (!sideOk(p.width) || !sideOk(p.height)) {
        logError("WindowPlacement: remembered window size %d x %d is refused; the window fits the display",
                 p.width, p.height);
        return false;
    }
    p.width = std::max(p.width, kMinWidth);
    p.height = std::max(p.height, kMinHeight);
    if (out) *out = p;
    return true;
}

void WindowPlacement::save() const {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey(kKeyX, x);
    store->setIntegerForKey(kKeyY, y);
    store->setIntegerForKey(kKeyWidth, width);
    store->setIntegerForKey(kKeyHeight, height);
    store->setBoolForKey(kKeyFullscreen, fullscreen);
    store->flush();
}

}  // namespace engine
