#include "engine/base/AutoreleasePool.h"
#include <algorithm>
#include <unordered_map>
#include "engine/base/Ref.h"

namespace engine {

namespace {
// Pending autoreleases per object, so that deleting an object can find and drop its
// entries in constant time instead of scanning the pool.
std::unordered_map<const Ref*, unsigned>& pendingCounts() {
    static auto* counts = new std::unordered_map<const Ref*, unsigned>();   // never destroyed
    return *counts;
}
// The batch being released by drain(), kept here so a stale entry can be cleared.
std::vector<Ref*>& drainingBatch() {
    static auto* batch = new std::vector<Ref*>();
    return *batch;
}

void clearEntries(std::vector<Ref*>& list, const Ref* obj) {
    std::replace(list.begin(), list.end(), const_cast<Ref*>(obj), static_cast<Ref*>(nullptr));
}
}  // namespace

namespace detail {
bool forgetPooledObject(const Ref* obj) {
    auto& counts = pendingCounts();
    auto it = counts.find(obj);
    if (it == counts.end()) return false;
    AutoreleasePool::getInstance()->forgetObject(obj);
    clearEntries(drainingBatch(), obj);
    return true;
}
}  // namespace detail

AutoreleasePool* AutoreleasePool::getInstance() {
    // Never destroyed: objects released during static destruction at exit still find it.
    static AutoreleasePool* pool = new AutoreleasePool();
    return pool;
}

void AutoreleasePool::addObject(Ref* obj) {
    if (!obj) return;
    objects_.push_back(obj);
    ++pendingCounts()[obj];
}

void AutoreleasePool::forgetObject(const Ref* obj) {
    objects_.erase(std::remove(objects_.begin(), objects_.end(), obj), objects_.end());
    pendingCounts().erase(obj);
}

void AutoreleasePool::drain() {
    auto& batch = drainingBatch();
    if (!batch.empty()) return;   // drain() re-entered from a destructor: the outer call finishes
    // Releasing may autorelease more objects; keep going until the pool is empty.
    while (!objects_.empty()) {
        batch.swap(objects_);
        for (size_t i = 0; i < batch.size(); ++i) {
            Ref* obj = batch[i];
            if (!obj) continue;
            batch[i] = nullptr;
            auto& counts = pendingCounts();
            auto it = counts.find(obj);
            if (it != counts.end() && --it->second == 0) counts.erase(it);
            obj->release();
        }
        batch.clear();
    }
}

bool AutoreleasePool::contains(const Ref* obj) const {
    return pendingCounts().count(obj) != 0;
}

}  // namespace engine
