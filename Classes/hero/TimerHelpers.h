#pragma once
// DeleteBuffTimeHelper: a one-shot timer node per buff start. It hangs on the hero so it
// runs, and pauses, with him; when it fires it ends whatever buff of its id exists then
// and removes itself.
#include "engine/scene/Node.h"

class Zephyx;

class DeleteBuffTimeHelper : public engine::Node {
public:
    static DeleteBuffTimeHelper* create();
    const char* getClassName() const override { return "DeleteBuffTimeHelper"; }

    void fillDeleteBuffTimer(Zephyx* zephyx, int buffType);
    // Fires onSchedule once after the given seconds (on this node's own scheduling).
    void startTimer(float seconds);
    void onSchedule(float dt);

    Zephyx* getZephyx() const { return zephyx_; }
    int getBuffType() const { return buffType_; }

private:
    DeleteBuffTimeHelper() = default;
    // The hero is this node's parent and so outlives it; holding a reference as well
    // would make a cycle that keeps a finished run alive.
    Zephyx* zephyx_ = nullptr;
    int buffType_ = 0;
};
