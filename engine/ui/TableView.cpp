/*
 * Turns a scroll offset into a set of live cells. A reload measures the rows into positions_, a
 * running sum from which refreshCells works out the indices the view covers, recycling cells
 * outside that range and asking the data source for missing ones. Drags, throws, springs and
 * scrollBy all end in setContentOffset, which moves container_ and runs that refresh. The touch
 * handlers and update share velocity_ and dragDelta_: during a drag update only samples the speed,
 * and after release it spends it. Creation measures no rows, so nothing shows until a reload.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>
#include "engine/platform/Renderer.h"

namespace engine {

namespace {
constexpr float kDragThreshold = 8;        // design units a finger moves before it drags
constexpr float kDecayPerSecond = 0.05f;   // inertia speed left after one second
constexpr float kMinSpeed = 5;             // below this the list stops
constexpr float kBounceRate = 10;          // fraction of the overshoot recovered per second
}

TableView* TableView::create(TableViewDataSource* dataSource, const Size& viewSize) {
    auto* t = new TableView();
    if (t->initWithViewSize(dataSource, viewSize)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

TableView::~TableView() = default;

bool TableView::initWithViewSize(TableViewDataSource* dataSource, const Size& viewSize) {
    if (!Layer::init()) return false;
    dataSource_ = dataSource;
    container_ = Node::create();
    addChild(container_);
    setViewSize(viewSize);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    return true;
}

// Leaves positions_, the container's size and the shown cells as they were; call reloadData
// afterwards to fit them to the new size.
void TableView::setViewSize(const Size& size) {
    viewSize_ = size;
    setContentSize(size);
}

void TableView::setDirection(Direction d) {
    if (d == direction_) return;
    direction_ = d;
    reloadData();
}

void TableView::setVerticalFillOrder(VerticalFillOrder order) {
    if (order == fillOrder_) return;
    fillOrder_ = order;
    reloadData();
}

// container_ is null until initWithViewSize has made it, so the size is empty before then.
Size TableView::getContentSize() const { return container_ ? container_->getContentSize() : Size(); }

void TableView::reloadData() {
    // Walks a copy, because moveCellOutOfSight erases from used_. Recycling comes before the
    // refill so that the data source can dequeue these same cells.
    for (TableViewCell* cell : std::vector<TableViewCell*>(used_)) moveCellOutOfSight(cell);
    used_.clear();
    velocity_ = 0;
    layoutContainer();
    Vec2 lo = minContainerOffset();
    // Start at the beginning of the list: its top for vertical lists, its left otherwise.
    container_->setPosition(direction_ == Direction::Vertical ? Vec2(0, lo.y) : Vec2(0, 0));
    refreshCells();
}

// positions_ ends up with one entry more than there are cells: heights 50, 50, 50 give 0, 50, 100,
// 150. No cells, or no data source, leaves just the 0, which the size() < 2 checks treat as an
// empty list.
void TableView::layoutContainer() {
    positions_.clear();
    unsigned n = dataSource_ ? dataSource_->numberOfCellsInTableView(this) : 0;
    float along = 0;
    positions_.push_back(0);
    for (unsigned i = 0; i < n; ++i) {
        Size s = dataSource_->tableCellSizeForIndex(this, i);
        along += direction_ == Direction::Vertical ? s.height : s.width;
        positions_.push_back(along);
    }
    if (direction_ == Direction::Vertical)
        container_->setContentSize(Size(viewSize_.width, along));
    else
        container_->setContentSize(Size(along, viewSize_.height));
}

// The offset that shows a vertical list's top: view 300 and content 1000 give -700. Content of 100
// filled top-down gives +200, which lifts the cells to the upper edge.
Vec2 TableView::minContainerOffset() const {
    Size c = getContentSize();
    float x = std::min(0.f, viewSize_.width - c.width);
    float y = viewSize_.height - c.height;
    // A short vertical list keeps its first cells at the top when filled top-down.
    if (y > 0 && !(fillOrder_ == VerticalFillOrder::TopDown)) y = 0;
    return Vec2(x, y);
}

// Raised to lo.y for a short top-down list, so both ends coincide and the maximum is not below the
// minimum, as std::clamp requires.
Vec2 TableView::maxContainerOffset() const {
    Vec2 lo = minContainerOffset();
    return Vec2(0, std::max(0.f, lo.y));
}

Vec2 TableView::getContentOffset() const { return container_->getPosition(); }

// Does not limit the offset, so a bounce can pass an end. Cells are refreshed before the delegate
// is told, so it already finds the new ones.
void TableView::setContentOffset(const Vec2& offset) {
    Vec2 o = direction_ == Direction::Vertical ? Vec2(0, offset.y) : Vec2(offset.x, 0);
    container_->setPosition(o);
    refreshCells();
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

Vec2 TableView::offsetForIndex(unsigned idx) const {
    if (direction_ == Direction::Horizontal) return Vec2(positions_[idx], 0);
    // y grows upwards, so top-down rows count from the far end: with three rows of 50, row 0 sits
    // at 150 - 50 = 100. idx must be below the cell count.
    if (fillOrder_ == VerticalFillOrder::TopDown) return Vec2(0, positions_.back() - positions_[idx + 1]);
    return Vec2(0, positions_[idx]);
}

int TableView::indexFromOffset(float along) const {
    // The cell whose span holds `along` (measured from the list's start).
    if (positions_.size() < 2) return -1;
    // A value on a boundary belongs to the later cell: with 0, 50, 100, 150, 50 gives index 1. 150
    // would give 3 and is clamped to 2.
    auto it = std::upper_bound(positions_.begin(), positions_.end(), along);
    int idx = static_cast<int>(it - positions_.begin()) - 1;
    return std::clamp(idx, 0, static_cast<int>(positions_.size()) - 2);
}

void TableView::moveCellOutOfSight(TableViewCell* cell) {
    if (cell == touchedCell_) {
        // The cell under the finger left the view (scrolled away or reloaded): the touch
        // must not end on it once it shows another row, or after it is gone.
        touchedCell_ = nullptr;
        if (delegate_) delegate_->tableCellUnhighlight(this, cell);
    }
    // Told before reset(), while the cell still knows its row.
    if (delegate_) delegate_->tableCellWillRecycle(this, cell);
    // Holds a reference while removeFromParent drops the container's; freed_ then takes over
    // ownership.
    RefPtr<TableViewCell> keep(cell);
    used_.erase(std::remove(used_.begin(), used_.end(), cell), used_.end());
    cell->removeFromParent(true);
    cell->reset();
    freed_.push_back(keep);
}

void TableView::refreshCells() {
    if (positions_.size() < 2) return;
    const float total = positions_.back();
    Vec2 off = container_->getPosition();
    // The visible span in list coordinates (0 = start of the first cell).
    float a, b;
    if (direction_ == Direction::Horizontal) {
        a = -off.x;
        b = a + viewSize_.width;
    } else if (fillOrder_ == VerticalFillOrder::TopDown) {
        float top = total - (-off.y + viewSize_.height);
        a = top;
        b = top + viewSize_.height;
    } else {
        a = -off.y;
        b = a + viewSize_.height;
    }
    int first = indexFromOffset(std::max(0.f, a));
    // The small step back keeps a row that starts exactly at the view's end out of the range: 100
    // becomes 99.999, which is row 1, not 2.
    int last = indexFromOffset(std::min(total, b) - 0.001f);
    // An empty range: every index is below 1 or above 0, so all cells are recycled and the fill
    // loop does not run.
    if (b <= 0 || a >= total) first = 1, last = 0;   // nothing in view
    for (TableViewCell* cell : std::vector<TableViewCell*>(used_)) {
        int idx = static_cast<int>(cell->getIdx());
        if (idx < first || idx > last) moveCellOutOfSight(cell);
    }
    for (int i = first; i <= last; ++i) {
        if (cellAtIndex(static_cast<unsigned>(i))) continue;
        TableViewCell* cell = dataSource_->tableCellAtIndex(this, static_cast<unsigned>(i));
        // A null cell leaves a gap, and the row is asked for again at the next refresh.
        if (!cell) continue;
        cell->setIdx(static_cast<unsigned>(i));
        cell->setAnchorPoint(Vec2(0, 0));
        cell->setPosition(offsetForIndex(static_cast<unsigned>(i)));
        if (cell->getParent() != container_) {
            cell->removeFromParent(false);
            container_->addChild(cell);
        }
        used_.push_back(cell);
    }
}

TableViewCell* TableView::dequeueCell() {
    if (freed_.empty()) return nullptr;
    TableViewCell* cell = freed_.front().get();
    // Retained before pop_front, which drops the queue's own reference.
    cell->retain();
    cell->autorelease();   // the caller gets it like a newly created cell
    freed_.pop_front();
    return cell;
}

TableViewCell* TableView::cellAtIndex(unsigned idx) const {
    for (TableViewCell* c : used_)
        if (c->getIdx() == idx) return c;
    return nullptr;
}

// Asks for the row again only if it is in view. Its size is not measured again; a changed size
// needs reloadData.
void TableView::updateCellAtIndex(unsigned idx) {
    if (idx + 1 >= positions_.size()) return;
    if (TableViewCell* old = cellAtIndex(idx)) moveCellOutOfSight(old);
    refreshCells();
}

// --- touches and motion ------------------------------------------------------------------

static bool shownOnScreen(const Node* n) {
    for (; n; n = n->getParent())
        if (!n->isVisible()) return false;
    return true;
}

bool TableView::onTouchBegan(Touch* touch) {
    // A second finger is refused while one is tracked.
    if (touching_ || !shownOnScreen(this)) return false;
    Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!Rect(0, 0, viewSize_.width, viewSize_.height).containsPoint(local)) return false;
    touching_ = true;
    moved_ = dragging_ = false;
    touchStart_ = lastTouch_ = local;
    velocity_ = dragDelta_ = 0;
    touchedCell_ = nullptr;
    // Cell positions are in container space, which moves with the scroll, so the touch is
    // converted again.
    Vec2 inContainer = container_->convertToNodeSpace(touch->getLocation());
    for (TableViewCell* c : used_) {
        Rect r(c->getPosition(), c->getContentSize().width > 0 ? c->getContentSize()
                                                                : dataSource_->tableCellSizeForIndex(this, c->getIdx()));
        if (r.containsPoint(inContainer)) touchedCell_ = c;
    }
    if (touchedCell_ && delegate_) delegate_->tableCellHighlight(this, touchedCell_);
    return true;
}

void TableView::onTouchMoved(Touch* touch) {
    if (!touching_) return;
    Vec2 local = convertToNodeSpace(touch->getLocation());
    if (!moved_ && std::fabs(axis(local - touchStart_)) > kDragThreshold) {
        moved_ = dragging_ = true;
        if (touchedCell_ && delegate_) delegate_->tableCellUnhighlight(this, touchedCell_);
        touchedCell_ = nullptr;
    }
    float delta = axis(local - lastTouch_);
    // Updated even before the drag starts, so the list doesn't jump at the threshold: after three
    // moves of 3 units the drag begins and the list moves 3, not 9.
    lastTouch_ = local;
    if (!dragging_) return;
    Vec2 lo = minContainerOffset(), hi = maxContainerOffset();
    float cur = axis(getContentOffset());
    float loA = axis(lo), hiA = axis(hi);
    // Past an end the list follows the finger at half speed, or not at all without bounce.
    if (cur + delta < loA || cur + delta > hiA) delta = bounceable_ ? delta / 2 : 0;
    float next = cur + delta;
    if (!bounceable_) next = std::clamp(next, loA, hiA);
    // Counts the distance the list really moved, so a drag slowed past an end also throws more
    // slowly.
    dragDelta_ += next - cur;
    setContentOffset(direction_ == Direction::Vertical ? Vec2(0, next) : Vec2(next, 0));
}

void TableView::onTouchEnded(Touch* touch) {
    (void)touch;
    if (!touching_) return;
    touching_ = false;
    dragging_ = false;
    TableViewCell* cell = moved_ ? nullptr : touchedCell_;
    // Cleared before the callbacks, so a reload inside them doesn't unhighlight the cell a second
    // time; keep holds the cell until both have returned.
    touchedCell_ = nullptr;
    if (cell && delegate_) {
        RefPtr<TableViewCell> keep(cell);
        delegate_->tableCellUnhighlight(this, cell);
        delegate_->tableCellTouched(this, cell);
    }
}

void TableView::onTouchCancelled(Touch* touch) {
    (void)touch;
    if (touchedCell_ && delegate_) delegate_->tableCellUnhighlight(this, touchedCell_);
    touching_ = dragging_ = false;
    touchedCell_ = nullptr;
}

void TableView::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void TableView::onExit() {
    unscheduleUpdate();
    // A touch left marked as active would make onTouchBegan refuse every later one.
    touching_ = dragging_ = false;
    touchedCell_ = nullptr;
    Layer::onExit();
}

void TableView::update(float dt) {
    if (dt <= 0) return;
    if (dragging_) {
        // 8 units in a 1/60 s frame give 480 units per second. A finger held still for a frame
        // gives 0, so there is no throw.
        velocity_ = dragDelta_ / dt;   // the speed the list is thrown with on release
        dragDelta_ = 0;
        return;
    }
    if (touching_) return;
    float loA = axis(minContainerOffset()), hiA = axis(maxContainerOffset());
    float cur = axis(getContentOffset());
    float next = cur;
    if (std::fabs(velocity_) > kMinSpeed) {
        next += velocity_ * dt;
        // Raising to the power dt makes the slowdown independent of frame rate: half a second
        // leaves about 22% of the speed however many frames it takes.
        velocity_ *= std::pow(kDecayPerSecond, dt);
    } else {
        velocity_ = 0;
    }
    if (next < loA || next > hiA) {
        // Overshoot: the throw dies and the list springs back to the end it passed.
        velocity_ = 0;
        float edge = next < loA ? loA : hiA;
        // 40 units past the end with dt 0.05 leaves 20. The cap at 1 makes a long frame land on
        // the end instead of beyond it, and the half-unit snap finishes the approach.
        next += (edge - next) * std::min(1.f, dt * kBounceRate);
        if (std::fabs(edge - next) < 0.5f) next = edge;
    }
    // A resting list sets no offset, so the delegate isn't called each frame.
    if (next != cur) setContentOffset(direction_ == Direction::Vertical ? Vec2(0, next) : Vec2(next, 0));
}

bool TableView::scrollBy(float units) {
    const Vec2 lo = minContainerOffset(), hi = maxContainerOffset(), cur = getContentOffset();
    velocity_ = 0;
    Vec2 next = cur;
    // A vertical list starts at its lowest offset (its top shown), a horizontal one at 0.
    if (direction_ == Direction::Vertical) {
        // From -690 with a minimum of -700, 48 units stop at -700 and return true; the next call
        // returns false.
        next.y = std::clamp(cur.y - units, lo.y, hi.y);
    } else {
        next.x = std::clamp(cur.x + units, lo.x, hi.x);
    }
    if (next == cur) return false;
    setContentOffset(next);
    return true;
}

Rect TableView::getViewRectInWorld() const {
    return nodeToWorldTransform().applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height));
}

void TableView::scrollToShow(const Rect& worldRect) {
    const Rect view = getViewRectInWorld();
    const float scale = view.size.height > 0 ? viewSize_.height / view.size.height : 1;   // world -> ours
    if (direction_ == Direction::Vertical) {
        // For a rectangle overhanging both ends, the top edge wins here and the left edge in a
        // horizontal list.
        if (worldRect.getMaxY() > view.getMaxY()) scrollBy((worldRect.getMaxY() - view.getMaxY()) * scale);
        else if (worldRect.getMinY() < view.getMinY()) scrollBy(-(view.getMinY() - worldRect.getMinY()) * scale);
    } else {
        if (worldRect.getMinX() < view.getMinX()) scrollBy((view.getMinX() - worldRect.getMinX()) * scale);
        else if (worldRect.getMaxX() > view.getMaxX()) scrollBy(-(worldRect.getMaxX() - view.getMaxX()) * scale);
    }
}

bool TableView::scrollWheel(const Vec2& worldPoint, float amount) {
    if (!isVisible() || dragging_ || !getViewRectInWorld().containsPoint(worldPoint)) return false;
    scrollBy(amount * kWheelStep);
    return true;   // the wheel was over us: nothing beneath scrolls, even at an end
}

void TableView::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!isVisible()) return;
    AffineTransform toWorld = nodeToParentTransform().concat(parentToWorld);
    // Cells at the edges reach outside the view and are cut here. The early return above comes
    // before the push, so each push meets its pop.
    renderer.pushClipRect(toWorld.applyToRect(Rect(0, 0, viewSize_.width, viewSize_.height)));
    Layer::visit(renderer, parentToWorld, parentOpacity);
    renderer.popClipRect();
}

}  // namespace engine
