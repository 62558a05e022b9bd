#pragma once
// The particle effects that go with the hero's power-ups. Each effect is prepared once on
// the hero's visual node (a holder child per effect, tagged, with its particle systems
// stopped and hidden) and afterwards only restarted, so no run builds particles mid-flight.
#include <string>
#include "engine/base/Dictionary.h"
#include "engine/base/Geometry.h"
#include "engine/base/RefPtr.h"

namespace engine {
class Node;
}

class EffectMgr {
public:
    static EffectMgr* instance();   // created and initialised on first use

    int init();   // 0, or -1 when the tables cannot be made
    // Prepares every effect on node: one holder per effect at z -1 with the effect's tag.
    void addEffectToNode(engine::Node* node);
    // Restarts the prepared effect at position (holder space) emitting for duration seconds.
    // A null node, an unknown effect or a missing holder is logged and does nothing.
    void AddFollowEffect(engine::Node* node, const engine::Vec2& position, const std::string& effectName,
                         float duration);

    // The holder tag of an effect, or -1 when the name is unknown.
    int getEffectTag(const std::string& effectName) const;
    engine::Dictionary* getEffectFiles() const { return effectFiles_.get(); }
    engine::Dictionary* getEffectTags() const { return effectTags_.get(); }

    static constexpr const char* kEffectVoltraLogo = "effectVoltraLogo";
    static constexpr const char* kEffectInitJump = "effectInitJump";
    static constexpr const char* kEffectSilverVoltraBoost = "effectSilverVoltraBoost";

private:
    EffectMgr() = default;
    ~EffectMgr() = default;
    void prepareEffect(engine::Node* node, const std::string& effectName);

    engine::RefPtr<engine::Dictionary> effectFiles_;   // name -> array of particle files
    engine::RefPtr<engine::Dictionary> effectTags_;    // name -> holder tag
};
