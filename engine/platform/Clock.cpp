/*
 * Reads the steady clock two ways: now() counts from its own first call, monotonicSeconds() from
 * the clock's own epoch.
 */
#include "engine/platform/Clock.h"
#include <chrono>

namespace engine {

double Clock::now() {
    using namespace std::chrono;
    static const steady_clock::time_point start = steady_clock::now();
    return duration<double>(steady_clock::now() - start).count();
}

double Clock::monotonicSeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace engine
