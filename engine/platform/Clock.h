#pragma once
// Monotonic time for the frame loop; the only reader of real time in the engine.
namespace engine {

class Clock {
public:
    static double now();   // seconds since an arbitrary fixed start, never goes back
    // The system's monotonic clock in seconds: the same in every process of the machine.
    static double monotonicSeconds();
};

}  // namespace engine
