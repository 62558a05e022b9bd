#pragma once
// Where the desktop window opens and how big. The first time: the largest 3:5 client area
// that fits the display's usable area together with the window's frame (title bar, borders),
// centred. After that: the size, place and fullscreen state of the last run, kept in the
// writable folder's key-value store, as long as they still fit a display.
//
//   WindowPlacement p = WindowPlacement::fitDisplay(usable, frame);
//   WindowPlacement last;
//   if (WindowPlacement::load(&last) && last.isOnDisplay(usable)) p = last;
#include "engine/base/Geometry.h"

namespace engine {

struct WindowFrame {   // the window manager's decorations, in screen points
    int top = 0, left = 0, bottom = 0, right = 0;
};

struct WindowPlacement {
    static constexpr int kMinWidth = 240;     // half the design size: still readable
    static constexpr int kMinHeight = 400;
    static constexpr int kMaxSide = 16384;
    static constexpr int kCentred = -1;

    int x = kCentred, y = kCentred;   // client area's top-left, screen points
    int width = 480, height = 800;    // client area, screen points
    bool fullscreen = false;

    // The largest 3:5 client area inside usable minus the frame, centred in it; never below
    // the minimum size (a tiny display gets the minimum and the window manager's help).
    static WindowPlacement fitDisplay(const Rect& usable, const WindowFrame& frame);
    // Whether a sensible part of the window (title bar included) lies on the usable area.
    bool isOnDisplay(const Rect& usable, const WindowFrame& frame) const;

    // Remembered state: false (and a log line naming the value) when none is kept or a
    // value is out of range.
    static bool load(WindowPlacement* out);
    void save() const;   // written at once
};

}  // namespace engine
