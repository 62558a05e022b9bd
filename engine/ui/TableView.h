#pragma once
// A scrolling list of cells supplied by a data source. Only the cells inside the view
// exist as children; cells that leave it are queued for reuse. Dragging moves the list,
// releasing it keeps its speed and slows down (inertia), and a list dragged past an end
// springs back (bounce). A touch that ends without having dragged touches its cell.
#include <deque>
#include <vector>
#include "engine/base/RefPtr.h"
#include "engine/scene/Layer.h"
#include "engine/ui/TableViewCell.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/TableViewDelegate.h"

namespace engine {

class TableView : public Layer {
public:
    enum class Direction { Horizontal, Vertical };
    enum class VerticalFillOrder { TopDown, BottomUp };

    static TableView* create(TableViewDataSource* dataSource, const Size& viewSize);
    bool initWithViewSize(TableViewDataSource* dataSource, const Size& viewSize);
    ~TableView() override;
    const char* getClassName() const override { return "TableView"; }

    // --- set-up (data source and delegate are not owned) ------------------------------
    void setDataSource(TableViewDataSource* source) { dataSource_ = source; }
    TableViewDataSource* getDataSource() const { return dataSource_; }
    void setDelegate(TableViewDelegate* delegate) { delegate_ = delegate; }
    TableViewDelegate* getDelegate() const { return delegate_; }
    void setDirection(Direction d);
    Direction getDirection() const { return direction_; }
    void setVerticalFillOrder(VerticalFillOrder order);
    VerticalFillOrder getVerticalFillOrder() const { return fillOrder_; }
    void setViewSize(const Size& size);
    const Size& getViewSize() const { return viewSize_; }
    void setBounceable(bool b) { bounceable_ = b; }

    // --- cells ----------------------------------------------------------------------
    void reloadData();                       // drops every shown cell and asks again
    TableViewCell* dequeueCell();            // a cell that left the view, or nullptr
    TableViewCell* cellAtIndex(unsigned idx) const;   // nullptr unless shown
    void updateCellAtIndex(unsigned idx);
    size_t getShownCellCount() const { return used_.size(); }
    size_t getFreeCellCount() const { return freed_.size(); }

    // --- scrolling ------------------------------------------------------------------
    // Offset of the cell container from the view's origin; 0 along the scroll axis
    // shows the first cells for TopDown (the offset then is the negative overflow).
    void setContentOffset(const Vec2& offset);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const;
    Size getContentSize() const;             // all cells laid end to end
    bool isDragging() const { return dragging_; }
    // Moves the list by `units` toward its start (> 0: toward the top of a vertical list),
    // within its ends, ending any throw. False when it was already at that end.
    bool scrollBy(float units);
    // Scrolls just enough that the world rectangle (a button in a cell) lies in the view.
    void scrollToShow(const Rect& worldRect);
    Rect getViewRectInWorld() const;
    // The mouse wheel over the view scrolls it, kWheelStep units a notch.
    static constexpr float kWheelStep = 48;
    bool scrollWheel(const Vec2& worldPoint, float amount) override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;          // inertia and bounce
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) override;

protected:
    TableView() = default;

private:
    void layoutContainer();
    void refreshCells();
    Vec2 offsetForIndex(unsigned idx) const;  // cell origin inside the container
    int indexFromOffset(float along) const;
    void moveCellOutOfSight(TableViewCell* cell);
    float axis(const Vec2& v) const { return direction_ == Direction::Vertical ? v.y : v.x; }

    TableViewDataSource* dataSource_ = nullptr;
    TableViewDelegate* delegate_ = nullptr;
    Direction direction_ = Direction::Vertical;
    VerticalFillOrder fillOrder_ = VerticalFillOrder::BottomUp;
    Size viewSize_;
    Node* container_ = nullptr;              // child holding the shown cells
    std::vector<float> positions_;           // start of each cell along the axis, plus end
    std::vector<TableViewCell*> used_;       // children of the container
    std::deque<RefPtr<TableViewCell>> freed_;
    bool bounceable_ = true;
    bool dragging_ = false, moved_ = false, touching_ = false;
    Vec2 touchStart_, lastTouch_;
    float velocity_ = 0;                     // along the axis, units per second
    float dragDelta_ = 0;                    // motion since the last update
    TableViewCell* touchedCell_ = nullptr;
};

}  // namespace engine
