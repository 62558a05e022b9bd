#pragma once
// Shrinks a layout made for the 480 x 800 design area so that all of it fits the visible
// part of the screen, then pushes its top bar (tag 1000) and bottom bar (tag 2000) out
// towards the screen's edges by half of the space the shrink gained.
// The numbers are read from the director when the adaptator is built.
// A direct child with tag 900 is the layout's backdrop: it keeps its full size so that the
// shrink never uncovers the screen's edges.
// Adapting a layout a second time starts again from its file's placement (AdaptedLayouts),
// so refitAll() after a size change never compounds one adaptation on another.
// The run lays its world out on the design frame on every screen (RunView shows it), so
// the shared instance the run reads holds the numbers of an exact 3:5 screen.
#include "engine/base/Geometry.h"

namespace engine {
class Node;
}

class LayoutAdaptator {
public:
    LayoutAdaptator(int topNodeTag, int bottomNodeTag);
    virtual ~LayoutAdaptator() = default;

    // The shared instance (tags 1000 / 2000), built on first use and kept for the process:
    // the run's numbers, those of the design frame, whatever the screen.
    static LayoutAdaptator* shareLayoutAdaptator();
    // Adapts with a fresh adaptator, so the screen is read anew at every call.
    static void call_adapt(engine::Node* node);
    // Every live adapted layout is put back to its file's placement and adapted again for
    // the screen as it is now (after a size change), in the order they were first adapted.
    static void refitAll();

    virtual float getContentScale() const { return contentScale_; }
    virtual void setContentScale(float v) { contentScale_ = v; }
    virtual float getScaleDelta() const { return scaleDelta_; }
    virtual void setScaleDelta(float v) { scaleDelta_ = v; }
    virtual float getIntervalSpaceX() const { return intervalSpaceX_; }
    virtual void setIntervalSpaceX(float v) { intervalSpaceX_ = v; }
    virtual float getIntervalSpaceY() const { return intervalSpaceY_; }
    virtual void setIntervalSpaceY(float v) { intervalSpaceY_ = v; }
    virtual int getTopNodeTag() const { return topNodeTag_; }
    virtual void setTopNodeTag(int v) { topNodeTag_ = v; }
    virtual float getBottomNodeTag() const { return bottomNodeTag_; }
    virtual void setBottomNodeTag(float v) { bottomNodeTag_ = v; }
    virtual bool getIsAdjustX() const { return isAdjustX_; }
    virtual void setIsAdjustX(bool v) { isAdjustX_ = v; }
    virtual bool getIsAdjustY() const { return isAdjustY_; }
    virtual void setIsAdjustY(bool v) { isAdjustY_ = v; }

    virtual void adapt(engine::Node* node);
    virtual void adaptX(engine::Node* parentNode);   // the screen is relatively wider
    virtual void adaptY(engine::Node* parentNode);   // relatively taller, or exactly 3:5

    static constexpr int kTopNodeTag = 1000;
    static constexpr int kBottomNodeTag = 2000;
    static constexpr int kBackdropTag = 900;

private:
    struct DesignFrame {};   // build for the design frame instead of the screen
    LayoutAdaptator(int topNodeTag, int bottomNodeTag, DesignFrame);
    void computeFromScreen();
    void computeFrom(const engine::Size& design, const engine::Size& visible);
    void spreadChildrenX(engine::Node* bar);
    void scaleKeepingBackdrop(engine::Node* parentNode);

    static LayoutAdaptator* shareLayoutAdaptator_;

    float contentScale_ = 1;
    float scaleDelta_ = 0;
    float intervalSpaceX_ = 0;
    float intervalSpaceY_ = 0;
    int topNodeTag_;
    float bottomNodeTag_;
    bool isAdjustX_ = false;
    bool isAdjustY_ = true;
};
