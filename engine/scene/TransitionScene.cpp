/*
 * Runs two scenes side by side for a while and then hands the stage to the new one. onEnter blocks
 * touches, enters the new scene and starts the updates; update() turns elapsed time into a
 * progress from 0 to 1 that place() converts to positions, and finish() asks the director to
 * replace the transition. onExit and cleanup then read finished_ to tell a completed run from one
 * cut short. setOutScene has to come before onEnter for the old scene to get its exit calls in
 * step.
 */
#include "engine/scene/TransitionScene.h"

#include <algorithm>
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/TouchDispatcher.h"

namespace engine {

TransitionScene* TransitionScene::create(float t, Scene* scene, Style style, Edge edge) {
    auto* ts = new TransitionScene();
    if (ts->initWithDuration(t, scene, style, edge)) {
        ts->autorelease();
        return ts;
    }
    delete ts;
    return nullptr;
}

TransitionScene::~TransitionScene() {
    if (inScene_) inScene_->release();
    if (outScene_) outScene_->release();
}

bool TransitionScene::initWithDuration(float t, Scene* scene, Style style, Edge edge) {
    if (!scene) {
        logError("TransitionScene: no scene to bring in");
        return false;
    }
    if (!Scene::init()) return false;
    // A zero or negative time becomes 0, which makes the first update() finish the transition.
    duration_ = t > 0 ? t : 0;
    style_ = style;
    edge_ = edge;
    inScene_ = scene;
    inScene_->retain();
    return true;
}

void TransitionScene::setOutScene(Scene* out, bool cleanupOut) {
    // One scene in both roles would be entered and exited by the same transition, so it is kept as
    // the incoming one alone.
    if (out == inScene_) out = nullptr;
    // Retaining before the release keeps the scene alive when the same one is set again.
    if (out) out->retain();
    if (outScene_) outScene_->release();
    outScene_ = out;
    cleanupOut_ = cleanupOut;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(false);
    if (outScene_) outScene_->onExitTransitionDidStart();
    inScene_->onEnter();
    elapsed_ = 0;
    // Puts the new scene fully outside the window before the first frame is drawn.
    place(0);
    scheduleUpdate();
}

void TransitionScene::update(float dt) {
    if (finished_) return;
    elapsed_ += dt;
    // With a duration of 0.5 and 0.2 elapsed this gives 0.4; a zero duration skips the division.
    float progress = duration_ > 0 ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
    place(progress);
    if (progress >= 1.0f) finish();
}

void TransitionScene::finish() {
    // Set before replaceScene, because onExit and cleanup choose their branch by it.
    finished_ = true;
    unscheduleUpdate();
    place(1);
    // The scene brought in takes the transition's place on the stack.
    Director::getInstance()->replaceScene(inScene_);
}

void TransitionScene::onExit() {
    Scene::onExit();
    Director::getInstance()->getTouchDispatcher()->setDispatchEvents(true);
    if (outScene_) {
        outScene_->onExit();
        // A slide leaves the old scene a whole window away; a scene kept for later must come back
        // at the origin.
        outScene_->setPosition(Vec2(0, 0));
    }
    inScene_->setPosition(Vec2(0, 0));
    if (finished_) {
        inScene_->onEnterTransitionDidFinish();
    } else {
        inScene_->onExit();   // replaced before the end: the new scene never took the stage
    }
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (outScene_ && cleanupOut_) outScene_->cleanup();
    // After a finished run the new scene lives on, so its cleanup is not due here.
    if (!finished_) inScene_->cleanup();
}

// At p = 0 the new scene is one window away, at p = 1 it is at the origin. For a 480 wide window,
// Edge::Left and p = 0.25, span.x is -480, the new scene sits at -360 and a sliding old scene at
// 120, so their edges meet.
void TransitionScene::place(float p) {
    const Size win = Director::getInstance()->getWinSize();
    Vec2 dir;   // where the new scene starts, in scene sizes
    switch (edge_) {
    case Edge::Bottom: dir = Vec2(0, -1); break;
    case Edge::Top: dir = Vec2(0, 1); break;
    case Edge::Left: dir = Vec2(-1, 0); break;
    case Edge::Right: dir = Vec2(1, 0); break;
    }
    const Vec2 span(dir.x * win.width, dir.y * win.height);
    inScene_->setPosition(span * (1 - p));
    if (outScene_) outScene_->setPosition(style_ == Style::SlideIn ? span * -p : Vec2(0, 0));
}

// The parent's transform and opacity go straight to both scenes; the transition's own position and
// opacity are not applied.
void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) {
    if (!visible_) return;
    // The new scene is drawn over the old one.
    if (outScene_) outScene_->visit(renderer, parentToWorld, parentOpacity);
    inScene_->visit(renderer, parentToWorld, parentOpacity);
}

void TransitionScene::onFrameSizeChanged() {
    if (outScene_) outScene_->onFrameSizeChanged();
    if (inScene_) inScene_->onFrameSizeChanged();
}

// These shortcuts fix style and edge, and return nullptr for a null scene as
// TransitionScene::create does.
TransitionScene* TransitionMoveInB::create(float t, Scene* s) {
    return TransitionScene::create(t, s, TransitionScene::Style::MoveIn, TransitionScene::Edge::Bottom);
}
TransitionScene* TransitionMoveInT::create(float t, Scene* s) {
    return TransitionScene::create(t, s, TransitionScene::Style::MoveIn, TransitionScene::Edge::Top);
}
TransitionScene* TransitionMoveInL::create(float t, Scene* s) {
    return TransitionScene::create(t, s, TransitionScene::Style::MoveIn, TransitionScene::Edge::Left);
}
TransitionScene* TransitionMoveInR::create(float t, Scene* s) {
    return TransitionScene::create(t, s, TransitionScene::Style::MoveIn, TransitionScene::Edge::Right);
}
TransitionScene* TransitionSlideInB::create(float t, Scene* s) {
    return TransitionScene::create(t, s, TransitionScene::Style::SlideIn, TransitionScene::Edge::Bottom);
}
TransitionScene* TransitionSlideInT::create(float t, Scene* s) {
    return TransitionScene::create(t, s, TransitionScene::Style::SlideIn, TransitionScene::Edge::Top);
}
TransitionScene* TransitionSlideInL::create(float t, Scene* s) {
    return TransitionScene::create(t, s, TransitionScene::Style::SlideIn, TransitionScene::Edge::Left);
}
TransitionScene* TransitionSlideInR::create(float t, Scene* s) {
    return TransitionScene::create(t, s, TransitionScene::Style::SlideIn, TransitionScene::Edge::Right);
}

}  // namespace engine
