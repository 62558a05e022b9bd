#pragma once
// Monotonic time for the frame loop; the only reader of real time in the engine.
namespace engine {

class Clock {
public:
    static double now();   // seconds since an arbitrary fixed start, never goes back
};

}  // namespace engine
