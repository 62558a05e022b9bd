// The hero's action-argument dictionary: action name -> parameter name -> decimal text.
// Read from "conf/actionConf.plist", then lengthened by the character's abilities, the
// owned item levels, the first-entry bonus and, for the launch, the jet buff.
#include <cmath>

#include "config/ItemConfMgr.h"
#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Number.h"
#include "engine/base/PropertyList.h"
#include "engine/platform/FileUtils.h"
#include "hero/AbilityMgr.h"
#include "hero/AddActionArgsEvent.h"
#include "hero/SetItemLevelEvent.h"
#include "hero/Zephyx.h"
#include "objects/GameObjectType.h"

using namespace engine;

void Zephyx::initActionArgs() {
    std::string path = FileUtils::getInstance()->fullPathForFilename("conf/actionConf.plist");
    Dictionary* dict = path.empty() ? nullptr : Dictionary::createWithContentsOfFile(path);
    if (!dict) {
        // Every lookup then reads 0 and the phases fall back to their minimum times.
        logError("Zephyx: conf/actionConf.plist is missing or unreadable; no action arguments");
        // An empty dictionary keeps actionArgs_ set, which restoreInitBoostActArgsByJetBuff relies
        // on when it writes to it without a test.
        dict = Dictionary::create();
    }
    actionArgs_ = dict;
}

// Gives nullptr for an unknown action and for an entry that is not a dictionary. The result is the
// live entry, so what modifyActionArgs writes into it is what the next phase reads.
Dictionary* Zephyx::getActionDict(const std::string& actionName) const {
    if (!actionArgs_) return nullptr;
    return dynamic_cast<Dictionary*>(actionArgs_->objectForKey(actionName));
}

float Zephyx::getActionArgs(const std::string& actionName, const std::string& key) const {
    Dictionary* d = getActionDict(actionName);
    if (!d) return 0;
    float v = d->valueForKey(key)->floatValue();
    // Stops infinity and not-a-number here, before they reach the durations and distances of the
    // actions.
    if (!std::isfinite(v)) {
        logError("Zephyx: %s/%s is not a number; reading 0", actionName.c_str(), key.c_str());
        return 0;
    }
    return v;
}

const String* Zephyx::getActionArgsStr(const std::string& actionName, const std::string& key) const {
    Dictionary* d = getActionDict(actionName);
    return d ? dynamic_cast<const String*>(d->objectForKey(key)) : nullptr;
}

float Zephyx::getActionTime(const std::string& actionName, const std::string& key) const {
    float v = getActionArgs(actionName, key);
    // A value of 0 or -2 becomes 0.05, while a small positive one such as 0.01 passes unchanged.
    if (v > 0) return v;
    logError("Zephyx: %s/%s gives the time %f; using %f s", actionName.c_str(), key.c_str(), v,
             kMinPhaseTime);
    return kMinPhaseTime;
}

namespace {
void writeNumber(Dictionary* d, const char* key, float value) {
    if (!std::isfinite(value)) {
        logError("Zephyx: %s would become %f; kept as it was", key, value);
        return;
    }
    // Values are stored as text with six decimals, so 1.5 becomes "1.500000", the same kind of
    // entry that the readers above expect.
    d->setObject(String::createWithFormat("%f", value), key);
}

// Lengthen a phase by add seconds at the same speed. A phase without a usable time has
// no speed to keep, so its distance stays as it is.
float scaledDistance(float distance, float time, float newTime, const char* what) {
    // Written as a negated test so that a time that is not a number is caught too; time <= 0 would
    // let it through.
    if (!(time > 0) || !std::isfinite(distance)) {
        logError("Zephyx: %s has the time %f; its distance %f is kept", what, time, distance);
        return distance;
    }
    // For example, 800 in 4 seconds stretched to 6 seconds gives 800 / 4 * 6 = 1200.
    return distance / time * newTime;
}
}  // namespace

// Returns -1 only when a known action has no entry. An unknown name is logged and still returns 0,
// so the result does not tell whether anything changed.
int Zephyx::modifyActionArgs(const std::string& actionName, float add) {
    if (actionName == "actionVoltraBloom") {
        Dictionary* d = getActionDict(actionName);
        if (!d) return -1;
        float k = d->valueForKey("keepBloomTime")->floatValue();
        float s = d->valueForKey("totalDistance")->floatValue();
        float t = d->valueForKey("totalTime")->floatValue();
        float k2 = k + add, t2 = t + add;
        // The speed is measured over keepBloomTime because stateNormalToBallon moves him for that
        // long. Adding 2 to a keepBloomTime of 4, a totalTime of 3 and a distance of 800 gives 6,
        // 5 and 1200, so "ballon_back" still starts one second before the end.
        float s2 = scaledDistance(s, k, k2, "actionVoltraBloom keepBloomTime");
        writeNumber(d, "keepBloomTime", k2);
        writeNumber(d, "totalTime", t2);
        writeNumber(d, "totalDistance", s2);
        return 0;
    }
    if (actionName == "actionSilverVoltraBoost" || actionName == "actionInitBoost" ||
        actionName == "actionLogoBoost") {
        Dictionary* d = getActionDict(actionName);
        if (!d) return -1;
        float t = d->valueForKey("totalTime")->floatValue();
        float s = d->valueForKey("totalDistance")->floatValue();
        float p = d->valueForKey("particleTime")->floatValue();
        // The particle effect is lengthened by the same seconds as the flight, so the gap between
        // their ends stays the same.
        float t2 = t + add, p2 = p + add;
        float s2 = scaledDistance(s, t, t2, (actionName + " totalTime").c_str());
        writeNumber(d, "totalTime", t2);
        writeNumber(d, "totalDistance", s2);
        writeNumber(d, "particleTime", p2);
        return 0;
    }
    log("error actionName(%s) invalid in %s:%d", actionName.c_str(), __FILE__, __LINE__);
    return 0;
}

void Zephyx::addCharacterActionArgs() {
    const char* name = AbilityMgr::avatarName(avatarType_);
    if (!name) return;
    Dictionary* abilities = AbilityMgr::instance()->getAbilityDict(name);
    if (!abilities) return;
    // The keys of the ability dictionary are action names and the values are the seconds to add to
    // each.
    for (const std::string& action : abilities->allKeys()) {
        modifyActionArgs(action, abilities->valueForKey(action)->floatValue());
    }
}

void Zephyx::ModifyArgsByItem() {
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    Dictionary* items = data->getItemDict();
    if (!items) return;
    for (const std::string& name : items->allKeys()) {
        int level = data->getItemLevel(name.c_str());
        Dictionary* row = ItemConfMgr::instance()->getArgDict(name.c_str(), level);
        // An item without a configuration row for its level adds nothing, and the remaining items
        // are still handled.
        if (!row) continue;
        const std::string type = row->valueForKey("typeName")->getString();
        Ref* addValue = row->objectForKey("ActionTimeAddValue");
        if (type == "action") {
            Ref* actionName = row->objectForKey("ActionName");
            if (actionName && addValue) {
                modifyActionArgs(row->valueForKey("ActionName")->getString(),
                                 row->valueForKey("ActionTimeAddValue")->floatValue());
            }
        } else if (type == "buff" && addValue) {
            // Buff bonuses are read as whole numbers, unlike the action bonuses above, which may
            // have fractions.
            ModifyBuffTimeArgByItem(name, row->valueForKey("ActionTimeAddValue")->intValue());
        }
    }
}

void Zephyx::modifyInitBoostActArgsByJetBuff(const std::string& animateName) {
    Dictionary* d = getActionDict("actionInitBoost");
    if (!d) {
        ENGINE_ASSERT(false, "initBoostDict in modifyInitBoostActArgsByJetBuff");
        return;
    }
    // Keep the first backup: a second jet start must not back up the jet's own values.
    if (!initBoostArgsBackup_) initBoostArgsBackup_ = d->clone();
    d->setObject(String::create(animateName), "animateName");
    // The launch time is fixed here, while the three values below come from the jet's
    // configuration; a key missing there keeps the launch's own value.
    d->setObject(String::create("5.0f"), "totalTime");
    for (const char* key : {"totalDistance", "particleTime", "particleName"}) {
        Ref* v = getItemBuffConfData(kGameObjectJet, key);
        if (v) d->setObject(v, key);
    }
    log("tmpInitBoostActArgsDict_: %s", PropertyList::describe(initBoostArgsBackup_.get()).c_str());
    log("initBoostDict: %s", PropertyList::describe(d).c_str());
}

void Zephyx::restoreInitBoostActArgsByJetBuff() {
    if (!initBoostArgsBackup_) {
        logError("Zephyx: no launch backup to restore; the launch arguments stay as they are");
        return;
    }
    // Puts back the whole entry, so anything else changed in "actionInitBoost" since the backup is
    // undone as well.
    actionArgs_->setObject(initBoostArgsBackup_.get(), "actionInitBoost");
    // Cleared only after the dictionary has the entry. An empty backup is also what lets the next
    // jet start save a new one.
    initBoostArgsBackup_.reset();
}

// --- notifications ------------------------------------------------------------------------

void Zephyx::onAddActionArgs(Ref* payload) {
    AddActionArgsEvent* e = dynamic_cast<AddActionArgsEvent*>(payload);
    // A null payload fails the cast and ends here too, as does an event without a name.
    if (!e || !e->actionName_) {
        logError("EventAddActionArgs without an AddActionArgsEvent");
        return;
    }
    log("actionName_(%s), arg(%f)", e->actionName_->getCString(), e->arg_);
    modifyActionArgs(e->actionName_->getString(), e->arg_);
}

void Zephyx::onChangeAvatar(Ref* payload) {
    Integer* value = dynamic_cast<Integer*>(payload);
    if (!value) {
        logError("EventChangeAvatar without an integer");
        return;
    }
    int type = 0;
    if (!value->intValue(&type) || !AbilityMgr::isKnownAvatar(type)) {
        logError("EventChangeAvatar: unknown character %lld ignored", static_cast<long long>(value->getValue()));
        return;
    }
    // Set only after both tests pass, because addCharacterActionArgs uses it at once to find the
    // abilities.
    avatarType_ = type;
    addCharacterActionArgs();
}

void Zephyx::onSetItemLevel(Ref* payload) {
    SetItemLevelEvent* e = dynamic_cast<SetItemLevelEvent*>(payload);
    if (!e || !e->itemName_) {
        logError("EventSetitemLevel without a SetItemLevelEvent");
        return;
    }
    // A later event for the same item replaces its level. No argument is recalculated here, and
    // ModifyArgsByItem takes its levels from ZephyxDataMgr, not from this dictionary.
    itemLevels_->setObject(Integer::create(e->level_), e->itemName_->getString());
}
