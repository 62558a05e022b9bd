/*
 * Keeps an ordered list in which every object added holds one retain until it is removed. The same
 * object may appear more than once, with one retain per place. Removal updates the list before
 * releasing, so code run by a destructor finds the list consistent.
 */
#include "engine/base/Array.h"
#include <algorithm>
#include "engine/base/Log.h"
#include "engine/base/ValueHelpers.h"

namespace engine {

Array* Array::create() {
    auto* a = new Array();
    a->autorelease();
    return a;
}

Array* Array::createWithCapacity(size_t n) {
    Array* a = create();
    a->items_.reserve(n);
    return a;
}

Array::~Array() { removeAllObjects(); }

Ref* Array::objectAtIndex(size_t i) const { return i < items_.size() ? items_[i] : nullptr; }

Ref* Array::lastObject() const { return items_.empty() ? nullptr : items_.back(); }

bool Array::containsObject(const Ref* obj) const { return indexOfObject(obj) >= 0; }

// Compares pointers, not contents, and finds the first match.
long Array::indexOfObject(const Ref* obj) const {
    auto it = std::find(items_.begin(), items_.end(), obj);
    return it == items_.end() ? -1 : static_cast<long>(it - items_.begin());
}

void Array::addObject(Ref* obj) {
    if (!obj) return;
    obj->retain();
    items_.push_back(obj);
}

void Array::insertObject(Ref* obj, size_t index) {
    if (!obj) return;
    if (index > items_.size()) {
        ENGINE_ASSERT(false, "Array::insertObject index out of range; appending");
        // An index equal to the size is valid and appends; larger ones are reduced to it.
        index = items_.size();
    }
    obj->retain();
    items_.insert(items_.begin() + static_cast<long>(index), obj);
}

void Array::removeObject(Ref* obj) {
    long i = indexOfObject(obj);
    // Removes only the first occurrence; other copies stay, with their own retains.
    if (i >= 0) removeObjectAtIndex(static_cast<size_t>(i));
}

void Array::removeObjectAtIndex(size_t i) {
    if (i >= items_.size()) return;
    Ref* obj = items_[i];
    items_.erase(items_.begin() + static_cast<long>(i));
    obj->release();   // after the erase: the release may reach code that reads this array
}

void Array::removeAllObjects() {
    std::vector<Ref*> old;
    // Emptied by the swap first, so objects added while the old ones are released land in the live
    // list and do not disturb this loop.
    old.swap(items_);
    for (Ref* obj : old) obj->release();
}

Array* Array::clone() const {
    Array* copy = createWithCapacity(items_.size());
    for (Ref* obj : items_) {
        Ref* item = ValueHelpers::cloneValue(obj);
        // Pushed directly, since addObject would retain a second time.
        copy->items_.push_back(item);   // cloneValue already returned a reference for us
    }
    return copy;
}

}  // namespace engine
