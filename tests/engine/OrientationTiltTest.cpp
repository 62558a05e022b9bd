// Device orientation to tilt: the same value an accelerometer gives, on a screen held any way.
#include <gtest/gtest.h>
#include "engine/platform/OrientationTilt.h"

using namespace engine;

// Compares OrientationTilt with hand-worked angles, then sweeps both angles through all four
// screen rotations to check the bounds, and last checks which sensor triples count as a reading.
// The functions are called as statics, so no test depends on another.
TEST(OrientationTiltTest, GravityAlongTheScreensXAxisForEachWayOfHoldingIt) {
    struct Case {
        double beta, gamma;
        int angle;
        float tilt;
        const char* what;
    };
    // At angle 0 the expected value is cos(beta) * sin(gamma): 60 and 30 give 0.5 * 0.5 = 0.25.
    // Angle 180 negates that, 90 gives sin(beta) and 270 gives -sin(beta).
    const Case cases[] = {
        {0, 0, 0, 0.0f, "flat on a table"},
        {0, 30, 0, 0.5f, "flat, right edge down 30 degrees"},
        {0, -30, 0, -0.5f, "flat, left edge down 30 degrees"},
        {60, 30, 0, 0.25f, "held up at 60 degrees: half the roll reaches the x axis"},
        {0, 90, 0, 1.0f, "standing on its right edge"},
        {0, 30, 180, -0.5f, "upside down: right and left swap"},
        {-30, 0, 90, -0.5f, "landscape, turned left: the top edge is the screen's left"},
        {-30, 0, 270, 0.5f, "landscape, turned right"},
        {30, 0, 90, 0.5f, "landscape, turned left, tilted the other way"},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(OrientationTilt::tiltX(c.beta, c.gamma, c.angle), c.tilt, 1e-4) << c.what;
    }
}

TEST(OrientationTiltTest, StaysWithinOneG) {
    // The bounds have no tolerance, so even a rounding overshoot past 1 at the extremes fails.
    for (double beta = -180; beta <= 180; beta += 15)
        for (double gamma = -90; gamma <= 90; gamma += 15)
            for (int angle : {0, 90, 180, 270}) {
                const float t = OrientationTilt::tiltX(beta, gamma, angle);
                EXPECT_LE(t, 1.0f);
                EXPECT_GE(t, -1.0f);
            }
}

TEST(OrientationTiltTest, TheAllZeroReadingOfNoSensorIsNoReading) {
    EXPECT_FALSE(OrientationTilt::isReading(0, 0, 0));
    EXPECT_TRUE(OrientationTilt::isReading(12, 0, 0));   // a level phone still has a heading
    EXPECT_TRUE(OrientationTilt::isReading(0, 0, 0.5));
}
