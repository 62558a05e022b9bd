/*
 * Works out one uniform scale from the design and visible sizes, then applies it to a layout and
 * moves its bars outwards. computeFrom picks a single axis and fills in the numbers; adapt
 * restores the layout's first placement and passes it to adaptX or adaptY. call_adapt and refitAll
 * build a new adaptator for each layout so that the current screen size counts, while the shared
 * instance is built once from the design size alone.
 */
#include "layout/LayoutAdaptator.h"

#include <algorithm>
#include <new>

#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "layout/AdaptedLayouts.h"
#include "layout/NodeAdaptatorListener.h"

using namespace engine;

LayoutAdaptator* LayoutAdaptator::shareLayoutAdaptator_ = nullptr;

LayoutAdaptator::LayoutAdaptator(int topNodeTag, int bottomNodeTag)
    : topNodeTag_(topNodeTag), bottomNodeTag_(static_cast<float>(bottomNodeTag)) {
    setTopNodeTag(topNodeTag);
    setBottomNodeTag(static_cast<float>(bottomNodeTag));
    computeFromScreen();
}

LayoutAdaptator::LayoutAdaptator(int topNodeTag, int bottomNodeTag, DesignFrame)
    : topNodeTag_(topNodeTag), bottomNodeTag_(static_cast<float>(bottomNodeTag)) {
    setTopNodeTag(topNodeTag);
    setBottomNodeTag(static_cast<float>(bottomNodeTag));
    const Size design = Director::getInstance()->getWinSize();
    // Passing the design size as the visible size gives scale 1 and no extra space on either axis.
    computeFrom(design, design);
}

void LayoutAdaptator::computeFromScreen() {
    Director* director = Director::getInstance();
    computeFrom(director->getWinSize(), director->getVisibleSize());
}

void LayoutAdaptator::computeFrom(const Size& design, const Size& visible) {
    if (design.width <= 0 || design.height <= 0) {
        // No surface yet: behave like an exact 3:5 screen and leave layouts alone.
        logError("LayoutAdaptator: no design resolution set, layouts are not adapted");
        setIsAdjustX(false);
        setIsAdjustY(true);
        setContentScale(1.0f);
        setScaleDelta(0.0f);
        setIntervalSpaceX(0.0f);
        setIntervalSpaceY(0.0f);
        return;
    }
    // The visible size is a float division: 1920 / 2.4 comes out a hair under 800. Such a
    // rounding crumb must not flip the adaptation to the other axis.
    const float tolerance = design.height * 1e-4f;
    // With a design height of 800 the tolerance is 0.08, so 799.95 still counts as full height. A
    // visible height of 720 gives scale 0.9, delta 0.1 and, on a width of 480, 48 units of space
    // along x.
    if (visible.height < design.height - tolerance) {
        setIsAdjustX(true);
        setIsAdjustY(false);
        setContentScale(visible.height / design.height);
        setScaleDelta(1.0f - getContentScale());
        setIntervalSpaceX(design.width * getScaleDelta());
        setIntervalSpaceY(0.0f);
    } else {
        setIsAdjustX(false);
        setIsAdjustY(true);
        // Capped at 1 so that a layout is never enlarged. A visible width of 432 out of 480 gives
        // scale 0.9 and, on a height of 800, 80 units of space along y.
        setContentScale(std::min(1.0f, visible.width / design.width));
        setScaleDelta(1.0f - getContentScale());
        setIntervalSpaceX(0.0f);
        setIntervalSpaceY(design.height * getScaleDelta());
    }
}

LayoutAdaptator* LayoutAdaptator::shareLayoutAdaptator() {
    if (!shareLayoutAdaptator_) {
        // Allocation without exceptions returns null on failure, so this can return null and the
        // next call tries again.
        shareLayoutAdaptator_ = new (std::nothrow) LayoutAdaptator(kTopNodeTag, kBottomNodeTag, DesignFrame{});
        if (!shareLayoutAdaptator_) log("create LayoutAdaptator::shareLayoutAdaptator_ false!");
    }
    return shareLayoutAdaptator_;
}

void LayoutAdaptator::call_adapt(Node* node) {
    LayoutAdaptator adaptator(kTopNodeTag, kBottomNodeTag);
    adaptator.adapt(node);
}

void LayoutAdaptator::refitAll() {
    AdaptedLayouts::forEachLive([](Node* root) {
        LayoutAdaptator adaptator(kTopNodeTag, kBottomNodeTag);
        adaptator.adapt(root);
        // The listener is told only after the adaptation, so it can read the new scale from the
        // root.
        if (auto* listener = dynamic_cast<NodeAdaptatorListener*>(root)) listener->onLayoutRefit(root);
    });
}

void LayoutAdaptator::adapt(Node* node) {
    // Always from the file's placement: a layout adapted before is put back first.
    AdaptedLayouts::restoreOrRemember(node, getTopNodeTag(), static_cast<int>(getBottomNodeTag()), kBackdropTag);
    // computeFrom sets exactly one of the two flags. A null node passes through the restore
    // unharmed and is logged by the branch taken here.
    if (getIsAdjustX()) {
        adaptX(node);
    } else if (getIsAdjustY()) {
        adaptY(node);
    }
}

// Children left of the bar's origin move further left and those right of it further right, while
// one at 0 stays centred. With 48 units of space, x = -200 becomes -224 and x = 100 becomes 124.
void LayoutAdaptator::spreadChildrenX(Node* bar) {
    const float half = getIntervalSpaceX() / 2;
    for (Node* child : bar->getChildren()) {
        if (!child) continue;
        const float x = child->getPositionX();
        if (x < 0) {
            child->setPositionX(x - half);
        } else if (x > 0) {
            child->setPositionX(x + half);
        }
    }
}

void LayoutAdaptator::scaleKeepingBackdrop(Node* parentNode) {
    parentNode->setScale(getContentScale());
    Node* backdrop = parentNode->getChildByTag(kBackdropTag);
    // Dividing by the parent's scale cancels it out: at 0.9 a backdrop of scale 1 becomes about
    // 1.11, and 1.11 x 0.9 is 1 again. The test on the scale prevents a division by zero.
    if (backdrop && getContentScale() > 0) backdrop->setScale(backdrop->getScale() / getContentScale());
}

void LayoutAdaptator::adaptX(Node* parentNode) {
    if (!parentNode) {
        logError("LayoutAdaptator::adaptX parameter parentNode is null!");
        return;
    }
    scaleKeepingBackdrop(parentNode);
    Node* top = parentNode->getChildByTag(getTopNodeTag());
    if (!top) return;   // no top bar: the bottom bar is left alone too
    spreadChildrenX(top);
    Node* bottom = parentNode->getChildByTag(static_cast<int>(getBottomNodeTag()));
    if (bottom) spreadChildrenX(bottom);
}

void LayoutAdaptator::adaptY(Node* parentNode) {
    if (!parentNode) {
        logError("LayoutAdaptator::adaptY parameter parentNode is null!");
        return;
    }
    scaleKeepingBackdrop(parentNode);
    Node* top = parentNode->getChildByTag(getTopNodeTag());
    // As in adaptX, a layout without a top bar keeps its bottom bar where it is.
    if (!top) return;
    const float half = getIntervalSpaceY() / 2;
    // The bars move as a whole, so their children need no change. With 80 units of space the top
    // bar rises by 40 and the bottom bar drops by 40.
    top->setPositionY(top->getPositionY() + half);
    Node* bottom = parentNode->getChildByTag(static_cast<int>(getBottomNodeTag()));
    if (bottom) bottom->setPositionY(bottom->getPositionY() - half);
}
