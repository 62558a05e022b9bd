#pragma once
// Turns a device-orientation reading (the browser's alpha, beta and gamma, in degrees) into
// the tilt value an accelerometer gives: gravity's share along the screen's x axis, in g
// (-1 left .. 1 right), for the screen as the user holds it (its orientation angle).
namespace engine {

class OrientationTilt {
public:
    // False for the all-zero reading a browser without a sensor sends: that is no tilt,
    // not a level phone.
    static bool isReading(double alpha, double beta, double gamma);
    // screenAngle: 0 portrait, 90 or 270 landscape, 180 upside down (degrees, clockwise).
    static float tiltX(double beta, double gamma, int screenAngle);
};

}  // namespace engine
