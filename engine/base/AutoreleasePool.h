#pragma once
#include <cstddef>
#include <vector>

namespace engine {
class Ref;

// Holds the references handed over by Ref::autorelease() and drops them in drain(),
// which the director calls once per frame. Objects released while draining may
// autorelease others; those are drained in the same call.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* obj);
    void drain();
    bool contains(const Ref* obj) const;
    size_t size() const { return objects_.size(); }
    // Drops every pending entry of obj without releasing it (used when obj is deleted).
    void forgetObject(const Ref* obj);

private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
