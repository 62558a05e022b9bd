#pragma once
#include <cstddef>
#include <vector>
#include "engine/base/Ref.h"

namespace engine {

// An ordered list of retained objects.
class Array : public Ref {
public:
    static Array* create();
    static Array* createWithCapacity(size_t n);
    ~Array() override;

    size_t count() const { return items_.size(); }
    Ref* objectAtIndex(size_t i) const;          // nullptr when out of range
    Ref* lastObject() const;
    bool containsObject(const Ref* obj) const;
    long indexOfObject(const Ref* obj) const;    // -1 when absent
    void addObject(Ref* obj);                    // ignores nullptr
    void insertObject(Ref* obj, size_t index);
    void removeObject(Ref* obj);
    void removeObjectAtIndex(size_t i);
    void removeAllObjects();
    Array* clone() const;                        // deep copy of containers and boxed values

    std::vector<Ref*>::const_iterator begin() const { return items_.begin(); }
    std::vector<Ref*>::const_iterator end() const { return items_.end(); }

private:
    Array() = default;
    std::vector<Ref*> items_;
};

}  // namespace engine
