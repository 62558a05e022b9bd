#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace engine {
namespace {
unsigned int g_arrival = 0;

Scheduler* scheduler() { return Director::getInstance()->getScheduler(); }
ActionManager* actions() { return Director::getInstance()->getActionManager(); }

// Drawing a frame streams the whole target through the cache, so each node's fields are
// read from far memory: the next child to draw is fetched while this one draws. A sprite's
// fields end within its first 288 bytes.
inline void prefetchForDrawing(const Node* node) {
    // Five lines from the one the node starts in: 288 bytes wherever it starts, with no loop.
    const char* line = reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(node) & ~uintptr_t{63});
    __builtin_prefetch(line);
    __builtin_prefetch(line + 64);
    __builtin_prefetch(line + 128);
    __builtin_prefetch(line + 192);
    __builtin_prefetch(line + 256);
}

// A retained copy of the children, so callbacks may add or remove children while the
// parent walks them.
struct ChildSnapshot {
    explicit ChildSnapshot(const std::vector<Node*>& children) : nodes(children) {
        for (Node* n : nodes) n->retain();
    }
    ~ChildSnapshot() {
        for (Node* n : nodes) n->release();
    }
    std::vector<Node*> nodes;
};
}  // namespace

Node::Node() = default;

Node::~Node() {
    if (weakSlot_) *weakSlot_ = nullptr;   // weak holders see the node gone from here on
    // A node can die while still known to the scheduler (it does not retain targets).
    scheduler()->unscheduleAllForTarget(this);
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->markTransformDirty();
        child->release();
    }
    children_.clear();
    if (userObject_) userObject_->release();
}

Node* Node::create() { return createAutoreleased(new Node(), &Node::init); }

bool Node::init() { return true; }

// --- transform ---------------------------------------------------------------------

void Node::setPosition(const Vec2& p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& a) {
    anchor_ = a;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return Vec2(contentSize_.width * anchor_.x, contentSize_.height * anchor_.y);
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setContentSize(const Size& s) {
    contentSize_ = s;
    markTransformDirty();
}

AffineTransform Node::nodeToParentTransform() const {
    if (!dirty_) return localTransform_;
    // Scale and rotate about the anchor, then place the anchor at the position (or the
    // origin at the position when the anchor is ignored).
    const Vec2 ap = getAnchorPointInPoints();
    const float radians = -rotation_ * 3.14159265358979f / 180.0f;
    // Most nodes never turn: cos(+-0) is 1 and sin(+-0) is the same signed zero.
    const bool upright = radians == 0.0f;
    const float c = upright ? 1.0f : std::cos(radians), s = upright ? radians : std::sin(radians);
    AffineTransform t;
    t.a = c * scaleX_;
    t.b = s * scaleX_;
    t.c = -s * scaleY_;
    t.d = c * scaleY_;
    float x = position_.x, y = position_.y;
    if (ignoreAnchor_) {
        x += ap.x;
        y += ap.y;
    }
    t.tx = x - (t.a * ap.x + t.c * ap.y);
    t.ty = y - (t.b * ap.x + t.d * ap.y);
    localTransform_ = t;
    dirty_ = false;
    return t;
}

AffineTransform Node::parentToNodeTransform() const { return nodeToParentTransform().inverted(); }

AffineTransform Node::nodeToWorldTransform() const {
    if (worldEpoch_ == transformEpoch_) return worldTransform_;
    // Always multiplied from this node up, so the remembered result is the same to the bit.
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent_; p; p = p->parent_) t = t.concat(p->nodeToParentTransform());
    worldTransform_ = t;
    worldEpoch_ = transformEpoch_;
    return t;
}

AffineTransform Node::nodeToScreenTransform() const {
    AffineTransform t = nodeToParentTransform();
    bool ignored = ignoresSceneView_;   // by this node or one between it and the view
    for (const Node* p = parent_; p; p = p->parent_) {
        const AffineTransform* view = ignored ? nullptr : p->getChildrenView();
        if (view) t = t.concat(*view);
        t = t.concat(p->nodeToParentTransform());
        ignored = ignored || p->ignoresSceneView_;
    }
    return t;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Rect Node::boundingBox() const {
    return nodeToParentTransform().applyToRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// --- identity ------------------------------------------------------------------------

void Node::setZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        zOrder_ = z;
    }
}

void Node::setUserObject(Ref* obj) {
    if (obj) obj->retain();
    if (userObject_) userObject_->release();
    userObject_ = obj;
}

// --- tree ----------------------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->zOrder_ : 0, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder) { addChild(child, zOrder, child ? child->tag_ : kInvalidTag); }

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child) {
        ENGINE_ASSERT(false, "Node::addChild: child is null");
        return;
    }
    if (child->parent_ || child == this) {
        ENGINE_ASSERT(false, "Node::addChild: child already has a parent");
        return;
    }
    child->retain();
    child->tag_ = tag;
    child->zOrder_ = zOrder;
    child->arrival_ = ++g_arrival;
    child->parent_ = this;
    child->markTransformDirty();
    // Kept sorted on insertion: after every child whose z is not greater (stable).
    auto pos = std::upper_bound(children_.begin(), children_.end(), zOrder,
                                [](int z, const Node* n) { return z < n->zOrder_; });
    children_.insert(pos, child);
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::removeChild(Node* child, bool cleanupChild) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (!child || it == children_.end()) return;
    if (running_ && child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanupChild) child->cleanup();
    // onExit may have rearranged the children; look again before erasing.
    it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->markTransformDirty();
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanupChild) {
    Node* child = getChildByTag(tag);
    if (child) removeChild(child, cleanupChild);
}

void Node::removeAllChildren(bool cleanupChild) {
    while (!children_.empty()) removeChild(children_.back(), cleanupChild);
}

void Node::removeFromParent(bool cleanupSelf) {
    if (parent_) parent_->removeChild(this, cleanupSelf);
}

void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    child->zOrder_ = zOrder;
    child->arrival_ = ++g_arrival;   // a re-ordered child goes last among its equals
    auto pos = std::upper_bound(children_.begin(), children_.end(), zOrder,
                                [](int z, const Node* n) { return z < n->zOrder_; });
    children_.insert(pos, child);
    Redraw::request();
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_) {
        if (child->tag_ == tag) return child;
    }
    return nullptr;
}

void Node::sortChildrenIfNeeded() {
    // Children are kept sorted on every insertion, so there is nothing left to do.
    reorderPending_ = false;
}

// --- lifecycle -----------------------------------------------------------------------

void Node::onEnter() {
    running_ = true;
    ChildSnapshot snap(children_);
    for (Node* child : snap.nodes) {
        if (child->parent_ == this) child->onEnter();
    }
    resumeSchedulerAndActions();
}

void Node::onEnterTransitionDidFinish() {
    ChildSnapshot snap(children_);
    for (Node* child : snap.nodes) {
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::onExitTransitionDidStart() {
    ChildSnapshot snap(children_);
    for (Node* child : snap.nodes) {
        if (child->parent_ == this) child->onExitTransitionDidStart();
    }
}

void Node::onExit() {
    pauseSchedulerAndActions();
    running_ = false;
    ChildSnapshot snap(children_);
    for (Node* child : snap.nodes) {
        if (child->parent_ == this) child->onExit();
    }
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    ChildSnapshot snap(children_);
    for (Node* child : snap.nodes) {
        if (child->parent_ == this) child->cleanup();
    }
}

// --- drawing -------------------------------------------------------------------------

void Node::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!visible_) return;
    // Outside the view: the parent's own world transform, which never includes a view.
    const AffineTransform world = nodeToParentTransform().concat(
        ignoresSceneView_ && parent_ ? parent_->nodeToWorldTransform() : parentToWorld);
    const uint8_t opacity = static_cast<uint8_t>(parentOpacity * opacity_ / 255);
    size_t i = 0;
    // Index-based: a draw is not expected to change the tree, but must not crash if it does.
    const size_t n = children_.size();
    if (n > 0) prefetchForDrawing(children_[0]);
    for (; i < children_.size() && children_[i]->zOrder_ < 0; ++i) {
        if (i + 1 < n) prefetchForDrawing(children_[i + 1]);
        children_[i]->visit(renderer, world, opacity);
    }
    draw(renderer, world, opacity);
    for (; i < children_.size(); ++i) {
        if (i + 1 < children_.size()) prefetchForDrawing(children_[i + 1]);
        children_[i]->visit(renderer, world, opacity);
    }
}

void Node::draw(Renderer& renderer, const AffineTransform& nodeToWorld, uint8_t opacity) {
    (void)renderer;
    (void)nodeToWorld;
    (void)opacity;
}

// --- actions -------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        ENGINE_ASSERT(false, "Node::runAction: action is null");
        return nullptr;
    }
    actions()->addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { actions()->removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action) actions()->removeAction(action);
}

void Node::stopActionByTag(int tag) { actions()->removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const {
    return actions()->getActionByTag(tag, const_cast<Node*>(this));
}

size_t Node::numberOfRunningActions() const {
    return actions()->numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// --- scheduled work ------------------------------------------------------------------

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler()->scheduleUpdate(this, priority, !running_);
}

void Node::unscheduleUpdate() { scheduler()->unscheduleUpdate(this); }

void Node::update(float dt) { (void)dt; }

void Node::schedule(SchedulerFunc fn, const std::string& key, float interval, unsigned int repeat,
                    float delay) {
    scheduler()->schedule(std::move(fn), this, key, interval, repeat, delay, !running_);
}

void Node::scheduleOnce(SchedulerFunc fn, float delay, const std::string& key) {
    schedule(std::move(fn), key, 0, 0, delay);
}

void Node::unschedule(const std::string& key) { scheduler()->unschedule(key, this); }

bool Node::isScheduled(const std::string& key) const { return scheduler()->isScheduled(key, this); }

void Node::unscheduleAllSelectors() { scheduler()->unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
    scheduler()->pauseTarget(this);
    actions()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    scheduler()->resumeTarget(this);
    actions()->resumeTarget(this);
}

}  // namespace engine
