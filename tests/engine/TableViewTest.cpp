// The table view: which cells exist, reuse, touches, and the throw-and-bounce motion.
#include <gtest/gtest.h>

#include <set>
#include "SceneioTestClasses.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Touch.h"
#include "engine/ui/TableView.h"

using namespace engine;

namespace {

// Serves as both data source and delegate. It counts the cells it creates and notes the index of
// each touched one, so tests can check reuse and taps without drawing anything.
class Rows : public TableViewDataSource, public TableViewDelegate {
public:
    unsigned count = 20;
    bool reuse = true;   // false: recycled cells are dropped and new ones made
    int made = 0;
    std::vector<unsigned> touched;
    Size cellSizeForTable(TableView*) override { return Size(200, 100); }
    TableViewCell* tableCellAtIndex(TableView* t, unsigned) override {
        // A free cell is taken from the table even when reuse is off; it is then let go instead of
        // being shown again. The result is null when no cell is free, as on the first load.
        TableViewCell* c = t->dequeueCell();
        if (!c || !reuse) {
            c = TableViewCell::create();
            c->setContentSize(Size(200, 100));
            ++made;
        }
        return c;
    }
    unsigned numberOfCellsInTableView(TableView*) override { return count; }
    void tableCellTouched(TableView*, TableViewCell* cell) override { touched.push_back(cell->getIdx()); }
};

// The view is 300 high and rows are 100 high, so exactly three fit when the list is at rest at its
// top.
class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        table = TableView::create(&rows, Size(200, 300));
        table->setDelegate(&rows);
        // The fill order is set before reloadData, so the first layout already uses it.
        table->setVerticalFillOrder(TableView::VerticalFillOrder::TopDown);
        table->reloadData();
    }
    void TearDown() override { AutoreleasePool::getInstance()->drain(); }

    // cellAtIndex gives null for a row that has no cell at the moment, so probing all indexes
    // yields the rows that are live.
    std::set<unsigned> shown() const {
        std::set<unsigned> s;
        for (unsigned i = 0; i < rows.count; ++i)
            if (table->cellAtIndex(i)) s.insert(i);
        return s;
    }
    // Plays a finger moving evenly between two points, with one table update of 1/60 second per
    // step, so the speed depends on both the distance and the frame count.
    void drag(Vec2 from, Vec2 to, int frames) {
        RefPtr<Touch> t(new Touch(1, from));
        // RefPtr holds its own reference; dropping the one from new leaves it as the only owner.
        t->release();
        ASSERT_TRUE(table->onTouchBegan(t));
        for (int i = 1; i <= frames; ++i) {
            t->moveTo(from + (to - from) * (static_cast<float>(i) / frames));
            table->onTouchMoved(t);
            table->update(1.f / 60);
        }
        table->onTouchEnded(t);
    }

    // Declared before the table, so it is destroyed after it; the table was given a pointer to it
    // as source and delegate.
    Rows rows;
    RefPtr<TableView> table;
};

TEST_F(TableViewTest, FillsFromTheTopDown) {
    EXPECT_EQ(shown(), (std::set<unsigned>{0, 1, 2}));
    // Cell 0 sits at the top of the 300-high view: container offset + its y = 200.
    TableViewCell* first = table->cellAtIndex(0);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(table->getContentOffset().y + first->getPositionY(), 200);
    // Twenty rows of 100 make 2000. With y pointing up, the top of the list is shown at offset 300
    // - 2000 = -1700, where row 0 at 1900 lands at 200.
    EXPECT_EQ(table->getContentSize(), Size(200, 2000));
}

TEST_F(TableViewTest, ReusesCellsThatLeaveTheView) {
    // Scrolls from the top to the end at offset 0 in half-row steps. At the half positions four
    // rows are partly visible, so a few more cells than the three at rest are needed.
    for (float y = table->getContentOffset().y; y <= 0; y += 50) table->setContentOffset(Vec2(0, y));
    EXPECT_EQ(shown(), (std::set<unsigned>{17, 18, 19}));
    EXPECT_LE(rows.made, 5);   // a handful of cells served all twenty rows
    EXPECT_LE(table->getShownCellCount() + table->getFreeCellCount(), static_cast<size_t>(rows.made));
}

// With 200 of content in a 300-high view there is nothing to scroll, and the gap must be below the
// rows: row 0 still starts at 200 and ends at the top edge.
TEST_F(TableViewTest, ShortListStaysAtTheTop) {
    rows.count = 2;
    table->reloadData();
    EXPECT_EQ(shown(), (std::set<unsigned>{0, 1}));
    TableViewCell* first = table->cellAtIndex(0);
    EXPECT_FLOAT_EQ(table->getContentOffset().y + first->getPositionY(), 200);
}

TEST_F(TableViewTest, TapTouchesTheCellUnderTheFinger) {
    // Row 0 covers 200 to 300 and row 1 covers 100 to 200, so a finger at 150 is on row 1.
    drag(Vec2(50, 150), Vec2(50, 152), 1);   // a tiny wobble is still a tap
    ASSERT_EQ(rows.touched.size(), 1u);
    EXPECT_EQ(rows.touched[0], 1u);
}

// The list jumps while the finger rests on row 1: its cell is recycled (here dropped),
// so lifting the finger must touch nothing rather than a recycled or dead cell.
TEST_F(TableViewTest, CellRecycledUnderTheFingerIsNotTouched) {
    rows.reuse = false;
    RefPtr<Touch> t(new Touch(1, Vec2(50, 150)));
    t->release();
    ASSERT_TRUE(table->onTouchBegan(t));
    // A jump of 500 is five rows, which puts row 1 far above the view.
    table->setContentOffset(Vec2(0, table->getContentOffset().y + 500));
    ASSERT_EQ(table->cellAtIndex(1), nullptr);
    // Frees a cell that was waiting in the pool, so a pointer kept since the touch began would now
    // be dangling.
    AutoreleasePool::getInstance()->drain();
    table->onTouchEnded(t);
    EXPECT_TRUE(rows.touched.empty());
}

TEST_F(TableViewTest, DragScrollsAndTouchesNothing) {
    float before = table->getContentOffset().y;
    drag(Vec2(50, 50), Vec2(50, 250), 10);
    EXPECT_TRUE(rows.touched.empty());
    // The finger travels 200 up and the list follows it. The bound of 150 leaves some slack
    // instead of demanding an exact match.
    EXPECT_GT(table->getContentOffset().y, before + 150);
}

// 60 units in 4 frames is a speed of about 900 per second at release. The list must travel on by
// more than 10 in the next half second, come to rest within ten more, and stay inside its scroll
// limits.
TEST_F(TableViewTest, ThrowKeepsMovingThenStops) {
    drag(Vec2(50, 50), Vec2(50, 110), 4);   // a quick flick upward
    float released = table->getContentOffset().y;
    for (int i = 0; i < 30; ++i) table->update(1.f / 60);
    float later = table->getContentOffset().y;
    EXPECT_GT(later, released + 10);
    for (int i = 0; i < 600; ++i) table->update(1.f / 60);
    float settled = table->getContentOffset().y;
    table->update(1.f / 60);
    // Compared exactly: once settled, a further update must not shift the list at all.
    EXPECT_EQ(table->getContentOffset().y, settled);
    EXPECT_GE(settled, table->minContainerOffset().y);
    EXPECT_LE(settled, table->maxContainerOffset().y);
}

TEST_F(TableViewTest, DraggedPastTheStartSpringsBack) {
    // In a top-down list the smallest offset is the start, so pulling down there goes below the
    // limit. The list may overshoot while held, but must be back at the limit within 300 updates,
    // or 5 seconds.
    float lo = table->minContainerOffset().y;
    drag(Vec2(50, 250), Vec2(50, 50), 10);   // pull the top of the list down
    EXPECT_LT(table->getContentOffset().y, lo);
    for (int i = 0; i < 300; ++i) table->update(1.f / 60);
    EXPECT_FLOAT_EQ(table->getContentOffset().y, lo);
    EXPECT_EQ(shown(), (std::set<unsigned>{0, 1, 2}));
}

TEST_F(TableViewTest, TouchOutsideTheViewIsNotTaken) {
    // x = 250 lies beyond the 200-wide view although the height is inside it, so the touch is left
    // for others to take.
    RefPtr<Touch> t(new Touch(1, Vec2(250, 150)));
    t->release();
    EXPECT_FALSE(table->onTouchBegan(t));
}

// Cells are 200 wide, so a 500-wide view shows two whole cells and half of a third, which starts
// at 2 * 200 = 400. The reload comes after both the direction and the size have changed, so the
// layout uses the new values.
TEST_F(TableViewTest, HorizontalListsRunLeftToRight) {
    table->setDirection(TableView::Direction::Horizontal);
    table->setViewSize(Size(500, 100));
    table->reloadData();
    EXPECT_EQ(shown(), (std::set<unsigned>{0, 1, 2}));
    EXPECT_FLOAT_EQ(table->cellAtIndex(2)->getPositionX(), 400);
}

}  // namespace
