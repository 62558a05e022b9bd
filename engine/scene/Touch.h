#pragma once
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// One finger (or the mouse) on the screen, in design units of the running scene.
class Touch : public Ref {
public:
    Touch(int id, const Vec2& start) : id_(id), start_(start), prev_(start), cur_(start) {}
    int getID() const { return id_; }
    Vec2 getLocation() const { return cur_; }
    Vec2 getPreviousLocation() const { return prev_; }
    Vec2 getStartLocation() const { return start_; }
    Vec2 getDelta() const { return cur_ - prev_; }
    void moveTo(const Vec2& p) { prev_ = cur_; cur_ = p; }

private:
    int id_;
    Vec2 start_, prev_, cur_;
};

}  // namespace engine
