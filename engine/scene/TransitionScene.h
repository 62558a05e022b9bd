#pragma once
// Scene changes that animate over a duration: the new scene moves in from an edge over
// the old one (MoveIn), or pushes the old one out (SlideIn). Input is blocked while it
// runs; at the end the new scene is the running scene and the old one is released.
// Use with Director::replaceScene / pushScene like any scene.
#include "engine/scene/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    enum class Edge { Bottom, Top, Left, Right };
    enum class Style { MoveIn, SlideIn };
    static TransitionScene* create(float t, Scene* scene, Style style, Edge edge);
    ~TransitionScene() override;
    const char* getClassName() const override { return "TransitionScene"; }

    Scene* getInScene() const { return inScene_; }
    float getDuration() const { return duration_; }
    bool isFinished() const { return finished_; }
    // The director hands over the scene being left when the transition takes the stage;
    // cleanupOut tells whether that scene is being discarded (replace) or kept (push).
    void setOutScene(Scene* out, bool cleanupOut);

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    void visit(Renderer& renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity) override;
    void onFrameSizeChanged() override;   // both scenes it shows refit

protected:
    TransitionScene() = default;
    bool initWithDuration(float t, Scene* scene, Style style, Edge edge);

private:
    void place(float progress);
    void finish();
    Scene* inScene_ = nullptr;
    Scene* outScene_ = nullptr;
    float duration_ = 0, elapsed_ = 0;
    Style style_ = Style::MoveIn;
    Edge edge_ = Edge::Bottom;
    bool finished_ = false;
    bool cleanupOut_ = false;
};

// New scene moves in from the named edge (B = bottom) over the old one.
struct TransitionMoveInB { static TransitionScene* create(float t, Scene* s); };
struct TransitionMoveInT { static TransitionScene* create(float t, Scene* s); };
struct TransitionMoveInL { static TransitionScene* create(float t, Scene* s); };
struct TransitionMoveInR { static TransitionScene* create(float t, Scene* s); };
// New scene slides in from the named edge and pushes the old one out the other side.
struct TransitionSlideInB { static TransitionScene* create(float t, Scene* s); };
struct TransitionSlideInT { static TransitionScene* create(float t, Scene* s); };
struct TransitionSlideInL { static TransitionScene* create(float t, Scene* s); };
struct TransitionSlideInR { static TransitionScene* create(float t, Scene* s); };

}  // namespace engine
