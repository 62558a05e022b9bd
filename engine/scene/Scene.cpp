/*
 * Keeps an optional view transform on the root node and uses it in two places: visit feeds it to
 * the children when drawing, and the convert methods map points through it or its inverse.
 * hasView_ chooses the path in both; without a view, points pass unchanged and drawing falls to
 * Node::visit.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() { return createAutoreleased(new Scene(), &Scene::init); }

bool Scene::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Scene::setViewTransform(const AffineTransform& view) {
    view_ = view;
    // The inverse is kept beside the view so a conversion is a plain apply; the two must change
    // together.
    inverseView_ = view.inverted();
    hasView_ = true;
    Redraw::request();
}

void Scene::clearViewTransform() {
    view_ = inverseView_ = AffineTransform();
    hasView_ = false;
    Redraw::request();
}

Vec2 Scene::convertScreenToScene(const Vec2& screenPoint) const {
    return hasView_ ? inverseView_.apply(screenPoint) : screenPoint;
}

Vec2 Scene::convertSceneToScreen(const Vec2& scenePoint) const {
    return hasView_ ? view_.apply(scenePoint) : scenePoint;
}

Scene* Scene::sceneOf(Node* node) {
    if (!node) return nullptr;
    while (node->getParent()) node = node->getParent();
    // The root may be a plain node, as in a detached subtree; the cast then gives null.
    return dynamic_cast<Scene*>(node);
}

void Scene::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!hasView_) {
        Node::visit(renderer, parentToWorld, parentOpacity);
        return;
    }
    if (!isVisible()) return;
    // The view sits between the scene and its children; a scene draws nothing itself.
    const AffineTransform inner = view_.concat(nodeToParentTransform().concat(parentToWorld));
    // Opacities multiply on a 0..255 scale: 128 under 128 gives 16384 / 255, cut to 64.
    const uint8_t opacity = static_cast<uint8_t>(parentOpacity * getOpacity() / 255);
    const auto& children = getChildren();
    for (size_t i = 0; i < children.size(); ++i) children[i]->visit(renderer, inner, opacity);
}

}  // namespace engine
