/*
 * Computes the view that shows the run's design frame on the current screen and gives it to the
 * scene.
 */
#include "layout/RunView.h"

#include <algorithm>
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

using namespace engine;

Size RunView::frameSize() { return Director::getInstance()->getWinSize(); }

AffineTransform RunView::transformFor(const Size& visible, const Size& design) {
    AffineTransform t;
    // Without a usable size the default transform is returned, avoiding a division by zero.
    if (design.width <= 0 || visible.width <= 0) return t;
    const float s = std::min(1.0f, visible.width / design.width);
    t.a = t.d = s;
    // The offsets keep the centre fixed: at scale 0.9 and width 480 tx is 24, so x = 240 maps to
    // 216 + 24 = 240.
    t.tx = design.width / 2 * (1 - s);
    t.ty = design.height / 2 * (1 - s);
    return t;
}

void RunView::apply(Scene* scene) {
    if (!scene) return;
    Director* d = Director::getInstance();
    const AffineTransform t = transformFor(d->getVisibleSize(), d->getWinSize());
    // The exact design shape draws exactly as it always did: no view at all.
    if (t.a >= 1.0f) scene->clearViewTransform();
    else scene->setViewTransform(t);
}
