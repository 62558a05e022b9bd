/*
 * Carries out the script commands that depend on where things are drawn. A target is looked up in
 * the running scene and must be shown; its drawn box is then held against the visible screen, by
 * its centre for a tap and as a whole for the expectation. Taps go in as a touch that begins and
 * ends at one point in design units.
 */
#include "engine/testing/ScreenCommands.h"

#include <cstdio>
#include "engine/platform/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NodeQuery.h"

namespace engine {
namespace {

std::string box(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.1f, %.1f)-(%.1f, %.1f)", r.getMinX(), r.getMinY(), r.getMaxX(), r.getMaxY());
    return buf;
}

// Returns null with *error filled when no scene is running, nothing matches or the match is
// hidden, so a caller can return false at once.
Node* findShown(const std::string& target, std::string* error) {
    Scene* scene = Director::getInstance()->getRunningScene();
    Node* node = scene ? NodeQuery::findTarget(scene, target) : nullptr;
    if (!node) {
        *error = "no pressable item or node '" + target + "' in the running scene";
        return nullptr;
    }
    // The lookup can return a hidden node by name, tag or class, because it tests visibility just
    // for menu items matched by selector.
    if (!NodeQuery::isShown(node)) {
        *error = "'" + target + "' is hidden";
        return nullptr;
    }
    return node;
}

// A tiny tolerance: boxes computed through float transforms land a hair off the edges.
bool inside(const Rect& inner, const Rect& outer) {
    // An edge 0.005 outside still counts as inside, one 0.02 outside does not.
    const float e = 0.01f;
    return inner.getMinX() >= outer.getMinX() - e && inner.getMaxX() <= outer.getMaxX() + e &&
           inner.getMinY() >= outer.getMinY() - e && inner.getMaxY() <= outer.getMaxY() + e;
}

}  // namespace

bool ScreenCommands::tapNode(const std::string& target, std::string* error) {
    Node* node = findShown(target, error);
    if (!node) return false;
    const Rect drawn = NodeQuery::drawnBox(node);
    const Vec2 centre(drawn.getMidX(), drawn.getMidY());
    // A node partly cut off by the screen edge can still be tapped as long as its middle is
    // visible.
    if (!NodeQuery::visibleScreen().containsPoint(centre)) {
        *error = "'" + target + "' is drawn at " + box(drawn) + ", its centre off the visible screen " +
                 box(NodeQuery::visibleScreen());
        return false;
    }
    Input::getInstance()->injectTouchBegan(centre);
    Input::getInstance()->injectTouchEnded(centre);
    return true;
}

bool ScreenCommands::tapPixel(float x, float y, std::string* error) {
    (void)error;
    Vec2 design;
    // Just as the platform's mouse: a press in the bars reaches nothing.
    if (!Director::getInstance()->convertWindowToDesign(Vec2(x, y), &design)) return true;
    Input::getInstance()->injectTouchBegan(design);
    Input::getInstance()->injectTouchEnded(design);
    return true;
}

bool ScreenCommands::resize(const std::string& size, std::string* error) {
    int w = 0, h = 0;
    char extra = 0;
    // The %c is there to catch leftover text: "480x800" fills two fields and passes, "480x800px"
    // fills three and "480x" one, and both are refused.
    if (std::sscanf(size.c_str(), "%dx%d%c", &w, &h, &extra) != 2) {
        *error = "resize wants WIDTHxHEIGHT, got '" + size + "'";
        return false;
    }
    // A refused size is logged by the platform and leaves the surface as it was.
    Platform* platform = Platform::getInstance();
    // Without an open platform there is no surface to resize, so the director is given the new
    // size directly.
    if (!platform->isOpen()) {
        Director::getInstance()->setFrameSize(Size(static_cast<float>(w), static_cast<float>(h)));
        return true;
    }
    if (!platform->resizeSurface(w, h)) {
        *error = "resize " + size + " was refused";
        return false;
    }
    return true;
}

bool ScreenCommands::expectOnScreen(const std::string& target, std::string* error) {
    Node* node = findShown(target, error);
    if (!node) return false;
    const Rect drawn = NodeQuery::drawnBox(node);
    if (inside(drawn, NodeQuery::visibleScreen())) return true;
    *error = "'" + target + "' is drawn at " + box(drawn) + ", not whole inside the visible screen " +
             box(NodeQuery::visibleScreen());
    return false;
}

}  // namespace engine
