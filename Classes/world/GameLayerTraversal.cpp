// The walk over a segment's items and its callbacks: visibility at the start and end of a
// pass, the stacking measures, the collision pass and the coin-attraction pass.
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/ValueHelpers.h"
#include "engine/scene/Director.h"
#include "layout/RunView.h"
#include "hero/Zephyx.h"
#include "world/ForeGroupLayer.h"
#include "world/GameLayer.h"
#include "config/GameIds.h"
#include "objects/GameObj.h"

using namespace engine;

extern float highY;
extern float lowY;

namespace {
constexpr float kHideBelow = -300;

// An item without a parent has no space to convert from, so its own position is used as it is.
Vec2 worldPositionOf(const Node* item) {
    const Node* parent = item->getParent();
    return parent ? parent->convertToWorldSpace(item->getPosition()) : item->getPosition();
}

// Boxes are apart only when one's maximum is strictly below the other's minimum.
bool boxesMeet(const Rect& a, const Rect& b) {
    const float aMaxX = a.origin.x + a.size.width, aMaxY = a.origin.y + a.size.height;
    const float bMaxX = b.origin.x + b.size.width, bMaxY = b.origin.y + b.size.height;
    // Touching edges count as a meeting: a box that ends at x 50 meets one that starts at x 50.
    return !(aMaxX < b.origin.x || bMaxX < a.origin.x || aMaxY < b.origin.y || bMaxY < a.origin.y);
}

// Missing or unreadable data gives 0, as does text that does not start with a number. The strict
// comparison in esortSubItems then matches no item.
int buffRadius(const Zephyx* hero) {
    std::string text;
    Ref* data = hero->getBuffData(kEsortCoinBuffId, "esortDist");
    if (!data || !ValueHelpers::textOf(data, &text)) return 0;
    return std::atoi(text.c_str());
}
}  // namespace

// Calls the callback on each ItemObject below the node. Other nodes are treated as containers and
// searched in turn, but the children of an item are not visited, so an item inside another item
// gets no callback.
void GameLayer::traversalSubItems(Node* node, ItemCallback callback, void* segment) {
    if (!node || node->getChildrenCount() == 0) return;
    // A retained copy, as the engine's own walks take: a handler may reorder, detach or
    // drop children while the walk runs, and each child lives until the walk is past it.
    const std::vector<RefPtr<Node>> children(node->getChildren().begin(), node->getChildren().end());
    for (Node* child : children) {
        if (dynamic_cast<ItemObject*>(child)) (this->*callback)(child, segment);
        else traversalSubItems(child, callback, segment);
    }
}

// Shows an item only if it lies from 0 to two visible heights up in the layer's own coordinates,
// and hides it otherwise.
void GameLayer::initSubItems(Node* item, void* segment) {
    (void)segment;
    const float y = convertToNodeSpace(worldPositionOf(item)).y;
    const float visibleHeight = RunView::frameSize().height;
    item->setVisible(y >= 0 && y <= 2 * visibleHeight);
}

// Makes an item ready for another pass while it is still ahead of the hero. With a visible height
// of 800 this covers items 800 to 1600 above him; nearer or farther ones are left untouched, so an
// item he is already close to is not reset.
void GameLayer::setSubItemsVisible(Node* node, void* segment) {
    (void)segment;
    auto* item = static_cast<ItemObject*>(node);
    if (!zephyx_) return;
    const float dist = worldPositionOf(item).y - zephyx_->getZephyxWorldPos().y;
    const float visibleHeight = RunView::frameSize().height;
    if (dist > 2 * visibleHeight || dist < visibleHeight) return;
    // An item may have been moved during its last pass, so it goes back to its recorded start, if
    // one was recorded.
    if (item->getInitPosSeted()) item->setPosition(item->getInitPos());
    item->reset();
    item->setAlreadyCollised(false);
    item->resumeSchedulerAndActions();
}

void GameLayer::setSubItemsUnvisible(Node* item, void* segment) {
    (void)segment;
    if (!item->isVisible() || !item->getParent()) return;
    const Vec2 world = item->getParent()->convertToWorldSpace(Vec2(0, item->getPositionY()));
    // The height is compared in the layer's coordinates, and an item at exactly -300 stays
    // visible.
    if (convertToNodeSpace(world).y < kHideBelow) item->setVisible(false);
}

// Only ever raises highY, as getLowY only lowers lowY, so the caller must reset both before a new
// measurement.
void GameLayer::getHightY(Node* item, void* segment) {
    (void)segment;
    const float y = worldPositionOf(item).y;
    if (y > highY) highY = y;
}

void GameLayer::getLowY(Node* item, void* segment) {
    (void)segment;
    const float y = worldPositionOf(item).y;
    if (y < lowY) lowY = y;
}

// Hidden items take no part. The box test comes before the question to the hero, so he is asked
// only about items he really meets.
void GameLayer::collisionSubItems(Node* node, void* segment) {
    auto* item = static_cast<ItemObject*>(node);
    if (!item->isVisible() || !zephyx_) return;
    if (!item->getChildByTag(GameObject::kCollisionChildTag)) {
        logError("GameLayer: item %p (%s) has no collision child, skipped", static_cast<void*>(item),
                 item->getClassName());
        return;
    }
    if (!boxesMeet(zephyx_->getBoundingBox(), item->getBoundingBox())) return;
    if (!zephyx_->canCollsionWithOther()) return;
    // Recorded first: the obstacles read the state the hero had when he touched them,
    // and his own reaction may change it.
    zephyx_->setCollsionState(zephyx_->getZephyxStateType());
    // The hero reacts first and the item second, so the item's handler runs after any change his
    // reaction has made.
    zephyx_->handleCollisionWith(item, segment);
    item->handleCollisionWith(zephyx_.get(), segment);
}

void GameLayer::esortSubItems(Node* node, void* segment) {
    auto* item = static_cast<ItemObject*>(node);
    if (!zephyx_ || !item->isVisible() || !item->isCanBeEsort()) return;
    const long radius = buffRadius(zephyx_);
    const Vec2 d = worldPositionOf(item) - zephyx_->getZephyxWorldPos();
    // Compares squared distances, which needs no square root. With a radius of 200, an offset of
    // 120 and 150 gives 14400 + 22500 = 36900, below 40000, so the item is handled.
    if (d.x * d.x + d.y * d.y < static_cast<float>(radius * radius)) item->handleEsort(zephyx_, segment);
}

// Shared by the collision and attraction passes. It limits the work to segments whose vertical
// extent contains the hero, with his position converted to the layer's coordinates to match
// theirs. An entry that is not a segment is logged and skipped.
void GameLayer::walkSegmentsAtHero(ItemCallback callback, const char* nullLog) {
    if (!zephyx_ || !foregrounds_) return;
    const float heroY = convertToNodeSpace(zephyx_->getZephyxWorldPos()).y;
    for (size_t i = 0; i < foregrounds_->count(); ++i) {
        Ref* entry = foregrounds_->objectAtIndex(i);
        auto* segment = dynamic_cast<ForeGroupLayer*>(entry);
        if (!segment) {
            log("%p", static_cast<void*>(entry));
            log("%s", nullLog);
            continue;
        }
        const float y = segment->getPositionY();
        // Both comparisons are strict, so a hero exactly on the base or the upper edge is not
        // inside. Where segments overlap, each one that contains him is walked.
        if (y < heroY && y + segment->getContentSize().height > heroY) traversalSubItems(segment, callback, segment);
    }
}

void GameLayer::procPlayerItemCollision() {
    walkSegmentsAtHero(&GameLayer::collisionSubItems, "GameLayer::procPlayerItemCollision(): itmeSublayer is null.");
}

bool GameLayer::isNeedProcEortItem() { return zephyx_ && zephyx_->IsBuffExist(kEsortCoinBuffId); }

// Does not test for the buff itself: without readable distance data the radius is 0 and no item is
// handled.
void GameLayer::procItemEsort() {
    walkSegmentsAtHero(&GameLayer::esortSubItems, "GameLayer::procItemEsort(): itmeSublayer is null.");
}
