/*
 * Keeps a table of particle effects and plays them on a node without loading files during play.
 * init() turns the fixed rows into two dictionaries keyed by effect name, one for files and one
 * for tags. addEffectToNode() must run first on a node: it hangs a tagged holder of stopped,
 * hidden particle systems there for each row. AddFollowEffect() then looks up the tag, finds the
 * holder and restarts what is in it.
 */
#include "objects/EffectMgr.h"

#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/base/Number.h"
#include "engine/base/String.h"
#include "engine/scene/Node.h"
#include "engine/ui/ParticleSystem.h"

using namespace engine;

namespace {
// Each tag has to differ from those of the node's other children, since the holder is found by tag
// alone.
struct EffectRow {
    const char* name;
    const char* file;
    int tag;
};
// Prepared in this order on the hero's node.
const EffectRow kEffects[] = {
    {EffectMgr::kEffectVoltraLogo, "effects/effect-jet-Voltralogo.plist", 201},
    {EffectMgr::kEffectInitJump, "effects/effect-start.plist", 202},
    {EffectMgr::kEffectSilverVoltraBoost, "effects/effect-Voltrayinguan.plist", 203},
};
}  // namespace

EffectMgr* EffectMgr::instance() {
    // Lives to the end of the program, like the other singletons.
    static EffectMgr* manager = [] {
        EffectMgr* m = new EffectMgr();
        // If init() fails, tag lookups answer -1, so effects are neither prepared nor started.
        m->init();
        return m;
    }();
    return manager;
}

int EffectMgr::init() {
    effectFiles_ = Dictionary::create();
    effectTags_ = Dictionary::create();
    if (!effectFiles_ || !effectTags_) {
        logError("effectDict_ create fails");
        return -1;
    }
    for (const EffectRow& row : kEffects) {
        // The file sits in an array because prepareEffect() loops over a list, making one particle
        // system per entry.
        Array* files = Array::create();
        files->addObject(String::create(row.file));
        effectFiles_->setObject(files, row.name);
        effectTags_->setObject(Integer::create(row.tag), row.name);
    }
    return 0;
}

int EffectMgr::getEffectTag(const std::string& effectName) const {
    Integer* tag = effectTags_ ? dynamic_cast<Integer*>(effectTags_->objectForKey(effectName)) : nullptr;
    int value = -1;
    // A missing table, an entry of another class and a failed read all give -1, so a real tag must
    // not be negative.
    return tag && tag->intValue(&value) ? value : -1;
}

void EffectMgr::addEffectToNode(Node* node) {
    if (!node) {
        logError("EffectMgr::addEffectToNode: node is NULL");
        return;
    }
    // Call this once per node: a second call would add another set of holders under the same tags.
    for (const EffectRow& row : kEffects) prepareEffect(node, row.name);
}

void EffectMgr::prepareEffect(Node* node, const std::string& effectName) {
    Array* files = effectFiles_ ? dynamic_cast<Array*>(effectFiles_->objectForKey(effectName)) : nullptr;
    int tag = getEffectTag(effectName);
    if (!files || tag < 0) return;
    Node* holder = Node::create();
    for (Ref* entry : *files) {
        String* file = dynamic_cast<String*>(entry);
        ParticleSystem* particle = file ? ParticleSystem::create(file->getString()) : nullptr;
        if (!particle) {
            logError("EffectMgr: particle file %s of %s not loaded", file ? file->getCString() : "(none)",
                     effectName.c_str());
            // The holder is still added without this particle, so a later AddFollowEffect() finds
            // it and plays whatever did load.
            continue;
        }
        particle->stopSystem();
        particle->setVisible(false);
        // A particle system that removed itself when finished would leave nothing to restart the
        // next time.
        particle->setAutoRemoveOnFinish(false);
        holder->addChild(particle);
    }
    node->addChild(holder, -1, tag);
}

void EffectMgr::AddFollowEffect(Node* node, const Vec2& position, const std::string& effectName, float duration) {
    if (!node) {
        ENGINE_ASSERT(false, "node is NULL in EffectMgr::AddFollowEffect");
        return;
    }
    int tag = getEffectTag(effectName);
    if (tag < 0) {
        logError("EffectMgr::AddFollowEffect: unknown effect %s", effectName.c_str());
        return;
    }
    Node* holder = node->getChildByTag(tag);
    if (!holder) {
        logError("EffectMgr::AddFollowEffect: no holder %d for %s", tag, effectName.c_str());
        return;
    }
    for (Node* child : holder->getChildren()) {
        ParticleSystem* particle = dynamic_cast<ParticleSystem*>(child);
        if (!particle) {
            ENGINE_ASSERT(false, "NULL == particle");
            continue;
        }
        particle->setAutoRemoveOnFinish(false);
        // Position and duration are set before the restart so that the new run uses them from its
        // beginning.
        particle->setPosition(position);
        particle->setDuration(duration);
        particle->resetSystem();
        particle->setVisible(true);
    }
}
