#pragma once
// The page's events that SDL does not turn into game input: the page hidden or shown (the
// app's background and foreground), the device's orientation (tilt), and a filter on SDL's
// own events (window focus is no background in a page; the first finger steers).
namespace engine {

class WebEvents {
public:
    static void install();        // once, after the platform opened
    static void deliverTilt();    // the newest orientation reading, once per frame
    static bool takeResumed();    // true once after the page came back (frames resume)
};

}  // namespace engine
