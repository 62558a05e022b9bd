#pragma once
// The scene-graph node: a transform (position, anchor, size, scale, rotation), visibility,
// opacity and colour, an ordered list of retained children, and hooks for actions,
// scheduled work and drawing. Children are kept sorted by z-order, stable by arrival.
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Redraw.h"

namespace engine {
class Action;
class Layer;
class Renderer;

class Node : public Ref {
public:
    static constexpr int kInvalidTag = -1;

    static Node* create();
    ~Node() override;
    virtual bool init();

    // --- transform -------------------------------------------------------------------
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    virtual void setAnchorPoint(const Vec2& a);      // (0,0) bottom-left .. (1,1) top-right
    const Vec2& getAnchorPoint() const { return anchor_; }
    Vec2 getAnchorPointInPoints() const;
    // Layers and scenes ignore their anchor for placement (their origin sits at position).
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }

    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }

    virtual void setScale(float s) { scaleX_ = scaleY_ = s; markTransformDirty(); }
    void setScaleX(float s) { scaleX_ = s; markTransformDirty(); }
    void setScaleY(float s) { scaleY_ = s; markTransformDirty(); }
    float getScale() const { return scaleX_; }       // meaningful when uniform
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    void setRotation(float degreesClockwise) { rotation_ = degreesClockwise; markTransformDirty(); }
    float getRotation() const { return rotation_; }

    // --- appearance ------------------------------------------------------------------
    virtual void setVisible(bool v) {
        if (v != visible_) Redraw::request();
        visible_ = v;
    }
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o) {   // multiplied down the tree when drawing
        if (o != opacity_) Redraw::request();
        opacity_ = o;
    }
    uint8_t getOpacity() const { return opacity_; }
    virtual void setColor(const Color3B& c) {
        if (!(c == color_)) Redraw::request();
        color_ = c;
    }
    const Color3B& getColor() const { return color_; }

    // --- identity and user data ------------------------------------------------------
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setZOrder(int z);                               // re-sorts the parent's children
    int getZOrder() const { return zOrder_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    void setUserObject(Ref* obj);                        // retained; nullptr detaches
    Ref* getUserObject() const { return userObject_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // Class name for scene-graph dumps; subclasses override with their own.
    virtual const char* getClassName() const { return "Node"; }
    // Text shown in scene-graph dumps: labels give their text, menu items their selector.
    virtual std::string getDumpText() const { return ""; }
    // Input delivery walks the whole tree every frame; this is much cheaper than a cast.
    virtual Layer* asLayer() { return nullptr; }

    // --- tree ------------------------------------------------------------------------
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    virtual void removeAllChildren(bool cleanup = true);
    void removeFromParent(bool cleanup = true);
    void reorderChild(Node* child, int zOrder);
    Node* getChildByTag(int tag) const;                  // first direct child with the tag
    const std::vector<Node*>& getChildren() const { return children_; }
    size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }

    // --- coordinates -----------------------------------------------------------------
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;   // relative to the anchor
    Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Rect boundingBox() const;                            // in the parent's space

    // --- lifecycle -------------------------------------------------------------------
    virtual void onEnter();                      // the node joined a running scene
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();                       // the node left the running scene
    virtual void cleanup();                      // stops actions and scheduled work, recursively
    bool isRunning() const { return running_; }

    // --- drawing ---------------------------------------------------------------------
    // A node that ignores the scene's view (a HUD over a zoomed world) is drawn and hit in
    // the screen's design units, as if its scene had no view; its subtree goes with it.
    void setIgnoresSceneView(bool ignores) { ignoresSceneView_ = ignores; }
    bool isIgnoresSceneView() const { return ignoresSceneView_; }
    // Node space -> where it is drawn on the screen, in design units (through the view of
    // its scene unless an ancestor or itself ignores it).
    AffineTransform nodeToScreenTransform() const;
    // The view placed between this node and its children (scenes with a camera), or none.
    virtual const AffineTransform* getChildrenView() const { return nullptr; }
    // visit() draws this node and its children in z-order (negative z below the node).
    virtual void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity);
    virtual void draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity);

    // --- actions ---------------------------------------------------------------------
    Action* runAction(Action* action);           // the action manager retains it
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // --- scheduled work --------------------------------------------------------------
    using SchedulerFunc = std::function<void(float dt)>;
    void scheduleUpdate();                       // update(dt) every frame, priority 0
    void scheduleUpdateWithPriority(int priority);   // lower runs first
    void unscheduleUpdate();
    virtual void update(float dt);
    // repeat: kRepeatForever or the number of extra runs after the first.
    static constexpr unsigned int kRepeatForever = 0xffffffffu;
    void schedule(SchedulerFunc fn, const std::string& key, float interval = 0,
                  unsigned int repeat = kRepeatForever, float delay = 0);
    void scheduleOnce(SchedulerFunc fn, float delay, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllSelectors();               // every callback and the update
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

protected:
    Node();
    void sortChildrenIfNeeded();
    // Every change to a placement or to the tree's shape: this node's own transform is
    // rebuilt on next use, and every remembered world transform is out of date.
    void markTransformDirty() {
        dirty_ = true;
        ++transformEpoch_;
        Redraw::request();
    }

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1, scaleY_ = 1, rotation_ = 0;
    bool visible_ = true;
    bool ignoreAnchor_ = false;
    bool ignoresSceneView_ = false;
    uint8_t opacity_ = 255;
    Color3B color_;
    bool running_ = false;
    mutable bool dirty_ = true;     // localTransform_ needs rebuilding

private:
    // Game code asks for world positions many times a frame while little moves: both
    // transforms are remembered, the world one until anything anywhere moves or reparents.
    mutable AffineTransform localTransform_;
    mutable AffineTransform worldTransform_;
    mutable uint64_t worldEpoch_ = 0;
    static inline uint64_t transformEpoch_ = 1;

private:
    int tag_ = kInvalidTag;
    int zOrder_ = 0;
    unsigned int arrival_ = 0;      // tie-breaker that keeps equal z-orders in arrival order
    bool reorderPending_ = false;
    void* userData_ = nullptr;
    Ref* userObject_ = nullptr;
    std::string name_;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    // Shared with every WeakNodeRef to this node; emptied when the node dies.
    friend class WeakNodeRef;
    std::shared_ptr<Node*> weakSlot_;
};

}  // namespace engine
