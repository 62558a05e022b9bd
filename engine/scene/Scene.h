#pragma once
#include "engine/scene/Node.h"

namespace engine {

// The root of a screen. It fills the design area and ignores its anchor.
//
// A scene may be watched through a view (a camera): a point p of the scene's world is drawn
// at view(p) on the screen and touches come back through its inverse. World positions,
// bounding boxes and collisions never see the view; nodes that ignore it (a HUD) are drawn
// in screen units.
//
//   scene->setViewTransform(zoomAboutCentre);   // the world fits the screen's width
//   hud->setIgnoresSceneView(true);             // the HUD keeps its screen layout
//   Vec2 inWorld = scene->convertScreenToScene(touch->getLocation());
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* getClassName() const override { return "Scene"; }

    // --- view --------------------------------------------------------------------------
    void setViewTransform(const AffineTransform& view);
    void clearViewTransform();
    bool hasViewTransform() const { return hasView_; }
    const AffineTransform& getViewTransform() const { return view_; }
    Vec2 convertScreenToScene(const Vec2& screenPoint) const;   // the identity without a view
    Vec2 convertSceneToScreen(const Vec2& scenePoint) const;
    // The scene a node belongs to (its root, when that is a scene), or none.
    static Scene* sceneOf(Node* node);

    // The frame size changed (Director::setFrameSize): the scene refits what it placed by
    // the screen's size. Called for every scene on the stack, covered ones too.
    virtual void onFrameSizeChanged() {}

    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) override;
    const AffineTransform* getChildrenView() const override { return hasView_ ? &view_ : nullptr; }

protected:
    Scene() = default;

private:
    AffineTransform view_;
    AffineTransform inverseView_;
    bool hasView_ = false;
};

}  // namespace engine
