#pragma once
// The run's world is laid out on the design frame (480 x 800) on every screen shape, so
// every shape plays the same game: the same segments at the same places, the same wrap
// edges, the same reach. RunView is how that frame is shown on the screen. Its whole
// width fills the visible width, so a tall phone shrinks the world and sees more of it
// above and below; a screen relatively wider than 3:5 keeps the world's scale and loses
// equal strips above and below, as cover-and-crop does for every screen.
//
//   RunView::apply(gameScene);                   // at start and on every size change
//   float wrapWidth = RunView::frameSize().width; // what the world calls "visible"
#include "engine/base/Geometry.h"

namespace engine {
class Scene;
}

class RunView {
public:
    // What the world reads as its visible size: the design frame, whatever the screen.
    static engine::Size frameSize();
    // World -> screen design units for a screen showing `visible` of a `design` area: a
    // uniform scale about the design's centre, at most 1.
    static engine::AffineTransform transformFor(const engine::Size& visible, const engine::Size& design);
    // Gives the scene the view for the screen as it is now (none at all on a 3:5 screen).
    static void apply(engine::Scene* scene);
};
