#include "autoplay/BotRandom.h"
#include <cmath>

void BotRandom::seed(uint32_t s) {
    engine_.seed(s);
    hasSpare_ = false;
}

double BotRandom::uniform() {
    // 53 random bits from two draws, as a double in [0, 1).
    const uint64_t hi = engine_() >> 5, lo = engine_() >> 6;
    return static_cast<double>((hi << 26) | lo) / 9007199254740992.0;
}

double BotRandom::gaussian(double sigma) {
    // Box-Muller: two normal values per pair of uniforms, the second kept for the next call.
    if (hasSpare_) {
        hasSpare_ = false;
        return spare_ * sigma;
    }
    double u = 0;
    while (u <= 1e-12) u = uniform();
    const double v = uniform();
    const double r = std::sqrt(-2 * std::log(u));
    const double a = 6.283185307179586 * v;
    spare_ = r * std::sin(a);
    hasSpare_ = true;
    return r * std::cos(a) * sigma;
}
