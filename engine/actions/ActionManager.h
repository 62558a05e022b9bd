#pragma once
// Runs every node's actions, one step per frame, in the order they were added.
// The manager retains each running action and its target. Removing actions (any of them,
// including the one being stepped, or all of a target's) from inside a step or a callback
// is safe: removed actions are skipped at once and released after the pass. Actions added
// during a pass take their first step in the next frame.
#include <cstddef>
#include <unordered_map>
#include <vector>
#include "engine/base/Ref.h"

namespace engine {
class Action;
class Node;

class ActionManager : public Ref {
public:
    static ActionManager* create();
    ~ActionManager() override;

    // paused applies when the target has no actions yet; otherwise the target's state holds.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeActionByTag(int tag, Node* target);        // the first with this tag
    void removeAllActionsFromTarget(Node* target);
    void removeAllActions();

    Action* getActionByTag(int tag, Node* target) const;
    size_t numberOfRunningActionsInTarget(Node* target) const;
    size_t numberOfRunningActions() const;
    bool hasSteppingActions() const;   // any action that the next update steps (not paused)

    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(Node* target) const;

    void update(float dt);

private:
    ActionManager() = default;
    struct Entry {
        Action* action;
        bool removed;
        unsigned long bornInPass;   // added during this pass: first step next frame
    };
    struct Element {
        Node* target;
        std::vector<Entry> entries;
        bool paused = false;
        bool removed = false;
    };
    Element* find(Node* target) const;
    void removeEntry(Element* element, size_t index);
    void compact();                    // releases what was removed, unless a pass is running

    std::unordered_map<Node*, Element*> byTarget_;
    std::vector<Element*> order_;      // targets in order of first action
    int passDepth_ = 0;
    unsigned long pass_ = 0;
    bool needsCompact_ = false;
};

}  // namespace engine
