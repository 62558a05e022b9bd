#pragma once
// Whether the picture on screen is out of date. Whatever changes what is drawn asks for a
// redraw: a node's placement, look or place in the tree, a sprite's picture, a label's
// text, a stepping action, a live particle system, an input, a new scene or frame size.
// The director draws a frame only when one was asked for, and keeps the last one shown
// otherwise, so a still screen costs no drawing at all.
//
//   sprite->setPosition(p);        // asks by itself
//   Redraw::request();             // for a change the engine cannot see (custom drawing)
namespace engine {

class Redraw {
public:
    static void request() { requested_ = true; }
    static bool isRequested() { return requested_; }
    static void done() { requested_ = false; }

private:
    static inline bool requested_ = true;
};

}  // namespace engine
