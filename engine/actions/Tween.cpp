/*
 * Computes easing curves as plain functions of t, with no shared state. Several return exact end
 * values before evaluating the formula, since float arithmetic could otherwise finish slightly off
 * 0 or 1.
 */
#include "engine/actions/Tween.h"
#include <cmath>

namespace engine {
namespace tween {
namespace {
constexpr float kPi = 3.14159265358979f;

// Four parabolas of equal steepness, each shifted and raised to meet its neighbour at 1. At t = 2
// / 2.75 the second gives 0.25 + 0.75 = 1.
float bounceTime(float t) {
    if (t < 1 / 2.75f) return 7.5625f * t * t;
    if (t < 2 / 2.75f) {
        t -= 1.5f / 2.75f;
        return 7.5625f * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return 7.5625f * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return 7.5625f * t * t + 0.984375f;
}
}  // namespace

float easeIn(float t, float rate) { return std::pow(t, rate); }

// The inverse of easeIn for the same rate, which must not be 0.
float easeOut(float t, float rate) { return std::pow(t, 1 / rate); }

float easeInOut(float t, float rate) {
    t *= 2;
    if (t < 1) return 0.5f * std::pow(t, rate);
    // Mirrors the first half: with rate 2, t = 0.75 gives 1 - 0.5 * 0.25 = 0.875.
    return 1.0f - 0.5f * std::pow(2 - t, rate);
}

float sineEaseIn(float t) { return t >= 1 ? 1 : -std::cos(t * kPi / 2) + 1; }

float sineEaseOut(float t) { return std::sin(t * kPi / 2); }

float sineEaseInOut(float t) { return t >= 1 ? 1 : -0.5f * (std::cos(kPi * t) - 1); }

// The exponential curves are pinned at both ends: 2^(-10) is not quite 0.
float expoEaseIn(float t) { return t <= 0 ? 0 : (t >= 1 ? 1 : std::pow(2.0f, 10 * (t - 1))); }

float expoEaseOut(float t) { return t >= 1 ? 1 : (t <= 0 ? 0 : 1 - std::pow(2.0f, -10 * t)); }

float expoEaseInOut(float t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    t *= 2;
    if (t < 1) return 0.5f * std::pow(2.0f, 10 * (t - 1));
    return 0.5f * (2 - std::pow(2.0f, -10 * (t - 1)));
}

float backEaseOut(float t) {
    const float overshoot = 1.70158f;
    if (t >= 1) return 1;
    t -= 1;
    // t now runs from -1 to 0; the curve peaks at about 1.1 before returning to 1.
    return t * t * ((overshoot + 1) * t + overshoot) + 1;
}

float bounceEaseOut(float t) { return t >= 1 ? 1 : bounceTime(t); }

float elasticEaseOut(float t, float period) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    if (period <= 0) period = 0.3f;
    // A quarter period of shift makes the sine -1 at t = 0, so the curve starts from 0.
    float s = period / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - s) * kPi * 2 / period) + 1;
}

}  // namespace tween
}  // namespace engine
