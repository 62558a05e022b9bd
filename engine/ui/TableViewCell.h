#pragma once
#include "engine/scene/Node.h"

namespace engine {

// One row (or column) of a TableView. Cells that scroll out of view are kept for reuse
// through TableView::dequeueCell(); idx says which row a cell currently shows.
class TableViewCell : public Node {
public:
    static constexpr unsigned kInvalidIndex = 0xffffffffu;
    static TableViewCell* create();
    const char* getClassName() const override { return "TableViewCell"; }

    unsigned getIdx() const { return idx_; }
    void setIdx(unsigned idx) { idx_ = idx; }
    void reset() { idx_ = kInvalidIndex; }

protected:
    TableViewCell() = default;

private:
    unsigned idx_ = kInvalidIndex;
};

}  // namespace engine
