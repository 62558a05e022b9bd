/*
 * Keeps one element per target, found through byTarget_ and stepped in the sequence of order_.
 * Removal has two stages: removeEntry() only marks an entry, and compact() later erases marked
 * entries, deletes emptied elements and releases the references. passDepth_ holds compact() back
 * while update() is running, so the loop's indexes and pointers stay valid when an action removes
 * itself or others. A removal therefore has to be followed by compact(), which update() also calls
 * once its pass is over.
 */
#include "engine/actions/ActionManager.h"
#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager* ActionManager::create() {
    auto* m = new ActionManager();
    m->autorelease();
    return m;
}

ActionManager::~ActionManager() {
    // With a depth above zero, compact() would return early and the references would stay held.
    passDepth_ = 0;
    removeAllActions();
}

ActionManager::Element* ActionManager::find(Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        ENGINE_ASSERT(false, "ActionManager::addAction needs an action and a target");
        return;
    }
    Element* e = find(target);
    if (!e) {
        e = new Element();
        e->target = target;
        e->paused = paused;
        // One reference per element, however many actions the target has; compact() gives it back
        // when the last entry goes.
        target->retain();
        byTarget_[target] = e;
        order_.push_back(e);
    } else if (e->removed) {
        e->removed = false;   // emptied during this pass; its target is still retained
        e->paused = paused;
    }
    // Entries marked as removed do not count, so an action removed during a pass can be added
    // again in that pass; each entry holds its own reference.
    for (const Entry& en : e->entries) {
        if (en.action == action && !en.removed) {
            ENGINE_ASSERT(false, "ActionManager::addAction: action already running");
            return;
        }
    }
    action->retain();
    // pass_ is at least 1 inside update(), so 0 means the next pass may step the entry. One added
    // in pass 7 carries 7 and is skipped until pass 8.
    e->entries.push_back({action, false, passDepth_ > 0 ? pass_ : 0});
    action->startWithTarget(target);
}

void ActionManager::removeEntry(Element* element, size_t index) {
    Entry& en = element->entries[index];
    if (en.removed) return;
    en.removed = true;
    needsCompact_ = true;
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto removeFrom = [&](Element* e) {
        for (size_t i = 0; i < e->entries.size(); ++i) {
            if (e->entries[i].action == action && !e->entries[i].removed) {
                removeEntry(e, i);
                return true;
            }
        }
        return false;
    };
    // Looks under the original target first and scans all targets only when the action is not
    // found there.
    Element* e = find(action->getOriginalTarget());
    bool done = e && removeFrom(e);
    for (size_t i = 0; !done && i < order_.size(); ++i) done = removeFrom(order_[i]);
    compact();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->entries.size(); ++i) {
        const Entry& en = e->entries[i];
        if (!en.removed && en.action->getTag() == tag) {
            removeEntry(e, i);
            break;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    Element* e = find(target);
    if (!e) return;
    for (size_t i = 0; i < e->entries.size(); ++i) removeEntry(e, i);
    needsCompact_ = true;
    compact();
}

void ActionManager::removeAllActions() {
    for (Element* e : order_) {
        for (size_t i = 0; i < e->entries.size(); ++i) removeEntry(e, i);
    }
    needsCompact_ = true;
    compact();
}

Action* ActionManager::getActionByTag(int tag, Node* target) const {
    Element* e = find(target);
    if (!e) return nullptr;
    for (const Entry& en : e->entries) {
        if (!en.removed && en.action->getTag() == tag) return en.action;
    }
    return nullptr;
}

size_t ActionManager::numberOfRunningActionsInTarget(Node* target) const {
    Element* e = find(target);
    if (!e) return 0;
    size_t n = 0;
    for (const Entry& en : e->entries) n += en.removed ? 0 : 1;
    return n;
}

// Actions of paused targets count here, unlike in hasSteppingActions().
size_t ActionManager::numberOfRunningActions() const {
    size_t n = 0;
    for (const Element* e : order_) {
        for (const Entry& en : e->entries) n += en.removed ? 0 : 1;
    }
    return n;
}

bool ActionManager::hasSteppingActions() const {
    for (const Element* e : order_) {
        if (e->paused || e->removed) continue;
        for (const Entry& en : e->entries)
            if (!en.removed) return true;
    }
    return false;
}

// Does nothing for a target without actions, so the pause is not remembered; addAction() takes its
// own paused argument for that case.
void ActionManager::pauseTarget(Node* target) {
    if (Element* e = find(target)) e->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    if (Element* e = find(target)) e->paused = false;
}

bool ActionManager::isTargetPaused(Node* target) const {
    Element* e = find(target);
    return e && e->paused;
}

void ActionManager::update(float dt) {
    ++passDepth_;
    ++pass_;
    const unsigned long pass = pass_;
    const size_t targets = order_.size();   // targets added during the pass wait a frame
    for (size_t i = 0; i < targets; ++i) {
        Element* e = order_[i];
        // The conditions are tested again for each entry because a step can change them: pausing
        // the target from a callback holds back its remaining actions at once.
        for (size_t j = 0; j < e->entries.size() && !e->paused && !e->removed; ++j) {
            if (e->entries[j].removed || e->entries[j].bornInPass == pass) continue;
            Action* a = e->entries[j].action;   // entries may grow while it steps
            a->step(dt);
            Redraw::request();
            // An action removed during its own step gets no stop() call. Reading it is still
            // possible because its reference is kept until compact().
            if (e->entries[j].removed) continue;
            if (a->isDone()) {
                a->stop();
                removeEntry(e, j);
            }
        }
    }
    --passDepth_;
    compact();
}

void ActionManager::compact() {
    if (passDepth_ > 0 || !needsCompact_) return;
    // Cleared before the releases below, so a removal made from a destructor can set it again and
    // run its own compaction.
    needsCompact_ = false;
    // Structures are made consistent first and the references dropped last, because a
    // released action or node may come back into the manager from its destructor.
    std::vector<Ref*> releases;
    std::vector<Element*> kept;
    kept.reserve(order_.size());
    for (Element* e : order_) {
        size_t out = 0;
        for (size_t i = 0; i < e->entries.size(); ++i) {
            if (e->entries[i].removed) {
                releases.push_back(e->entries[i].action);
            } else {
                // Moves the survivors down without changing their order: of A, B, C with B
                // removed, C goes to slot 1 and the size becomes 2.
                e->entries[out++] = e->entries[i];
            }
        }
        e->entries.resize(out);
        if (e->entries.empty()) {
            byTarget_.erase(e->target);
            // Queued after the element's actions, so those are released before the target they may
            // point to.
            releases.push_back(e->target);
            delete e;
        } else {
            e->removed = false;
            kept.push_back(e);
        }
    }
    order_.swap(kept);
    for (Ref* r : releases) r->release();
}

}  // namespace engine
