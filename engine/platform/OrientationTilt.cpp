#include "engine/platform/OrientationTilt.h"
#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
}  // namespace

bool OrientationTilt::isReading(double alpha, double beta, double gamma) {
    return alpha != 0.0 || beta != 0.0 || gamma != 0.0;
}

float OrientationTilt::tiltX(double beta, double gamma, int screenAngle) {
    const double b = beta * kRadiansPerDegree, g = gamma * kRadiansPerDegree;
    // Gravity in the device's own axes, for the browser's z-x'-y'' angles.
    const double deviceX = std::sin(g) * std::cos(b);
    const double deviceY = -std::sin(b);
    // The screen's x axis turns against the device when the page rotates.
    const double a = screenAngle * kRadiansPerDegree;
    const double x = std::cos(a) * deviceX - std::sin(a) * deviceY;
    return static_cast<float>(std::clamp(x, -1.0, 1.0));
}

}  // namespace engine
