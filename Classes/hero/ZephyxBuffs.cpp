// The hero's buffs: their configuration, the active-buff store, their side effects on the
// hero (masks, shrink, the jet launch) and the guide items used up at the launch.
#include "config/ItemConfMgr.h"
#include "config/ZephyxDataMgr.h"
#include "engine/base/Log.h"
#include "engine/base/Number.h"
#include "engine/base/String.h"
#include "engine/scene/Sprite.h"
#include "hero/MaskNode.h"
#include "hero/TimerHelpers.h"
#include "hero/Zephyx.h"
#include "config/GameIds.h"
#include "hero/ZephyxNode.h"

using namespace engine;

namespace {
// The buff configuration, one row per object kind that gives a buff.
struct BuffConfRow {
    // This is also the key of the row in buffConf_, so each kind may have one row only; a second
    // would replace the first.
    int kind;
    // Kinds may share an id: kGameObjectCaiShen and kGameObjectBigCaiShen both start buff 2 and
    // differ here only in their icon.
    int buffId;
    // Seconds, and only the starting value: ModifyBuffTimeArgByItem changes the copy in buffConf_,
    // not this table.
    int totalTime;
    const char* iconStr;   // nullptr: no HUD icon
};
const BuffConfRow kBuffRows[] = {
    {kGameObjectYueLao, kEsortCoinBuffId, 5, "1"},
    {kGameObjectCaiShen, kDoubleScoreBuffId, 5, "2"},
    {kGameObjectBigCaiShen, kDoubleScoreBuffId, 5, "8"},
    {kGameObjectFuXing, kScoreFactorShiledBuffId, 5, "3"},
    {kGameObjectBigFuXing, kScoreFactorShiledBuffId, 5, "9"},
    {kGameObjectJet, KinitJetBuffId, 5, "7"},
    {kGameObjectDocuments, kDocumentsBuffId, 6, nullptr},
    {kGameObjectUmbrella, kUmbrellaBuffId, 10, "4"},
    {kGameObjectGarbageFood, kBeSmallBuffId, 8, "5"},
    {kGameObjectRedBomb, kScoreReduceBuffId, 8, "6"},
};

// The one configuration key a started buff copies into its data, and the name it gets there.
struct BuffDataKey {
    const char* confKey;
    const char* dataKey;
};
// False means the kind has no data key, and AddItemBuff then refuses it. A new row in kBuffRows
// therefore needs a case here as well as its value in InitBuffConf.
bool dataKeyOf(int kind, BuffDataKey* out) {
    switch (kind) {
    case kGameObjectYueLao: *out = {"esortDist", "esortDist"}; return true;
    case kGameObjectCaiShen:
    case kGameObjectBigCaiShen:
    case kGameObjectRedBomb: *out = {"scoreFactor", "scoreFactor"}; return true;
    // The shield has no number of its own, so its duration serves as the data that AddItemBuff
    // insists on.
    case kGameObjectFuXing:
    case kGameObjectBigFuXing: *out = {"totalTime", "totalTime"}; return true;
    // The one pair whose names differ: read as totalDistance from the configuration, stored as
    // totalDist in the buff.
    case kGameObjectJet: *out = {"totalDistance", "totalDist"}; return true;
    case kGameObjectDocuments:
    case kGameObjectUmbrella: *out = {"actionName", "actionName"}; return true;
    case kGameObjectGarbageFood: *out = {"sizeFactor", "sizeFactor"}; return true;
    default: return false;
    }
}

// Boxed numbers come as integers, floats or text ("2.0f").
bool numberOf(const Ref* value, float* out) {
    // A dynamic_cast of nullptr gives nullptr, so a missing value falls through to false and
    // leaves *out alone. Callers rely on that by setting their default before the call.
    if (auto* i = dynamic_cast<const Integer*>(value)) *out = static_cast<float>(i->getValue());
    else if (auto* f = dynamic_cast<const Float*>(value)) *out = f->getValue();
    else if (auto* d = dynamic_cast<const Double*>(value)) *out = static_cast<float>(d->getValue());
    else if (auto* s = dynamic_cast<const String*>(value)) *out = s->floatValue();
    else return false;
    return true;
}

// Icon text "8" becomes 8. AddItemBuff and deleteBuff both convert through here, so the icon shown
// and the icon hidden have the same number.
int iconNumberOf(const Ref* icon) {
    float n = 0;
    return numberOf(icon, &n) ? static_cast<int>(n) : 0;
}
}  // namespace

// The fallback covers a buff that is not running, a key it does not hold and a value that is no
// number.
float Zephyx::getBuffNumber(int buffType, const std::string& key, float fallback) const {
    float v = 0;
    return numberOf(getBuffData(buffType, key), &v) ? v : fallback;
}

// Starts both dictionaries afresh, so earlier time changes made by ModifyBuffTimeArgByItem are
// lost. The getters and setBuff tolerate being called before this and then do nothing or return
// nullptr.
void Zephyx::InitBuffConf() {
    buffConf_ = Dictionary::create();
    buffs_ = Dictionary::create();
    for (const BuffConfRow& row : kBuffRows) {
        Dictionary* conf = Dictionary::create();
        conf->setObject(Integer::create(row.buffId), "buffid");
        conf->setObject(Integer::create(row.totalTime), "totalTime");
        if (row.iconStr) conf->setObject(String::create(row.iconStr), "iconStr");
        // The configuration is keyed by the integer kind, while the active store buffs_ is keyed
        // by the buff id as text; the two keys are not interchangeable.
        buffConf_->setObject(conf, static_cast<long>(row.kind));
    }
    // The row is used without a null check, so a kind must be in kBuffRows, and the loop above
    // must have run, before anything is put.
    auto put = [this](int kind, const char* key, Ref* value) {
        static_cast<Dictionary*>(buffConf_->objectForKey(static_cast<long>(kind)))->setObject(value, key);
    };
    put(kGameObjectYueLao, "esortDist", Integer::create(400));
    put(kGameObjectCaiShen, "scoreFactor", String::create("2.0f"));
    put(kGameObjectBigCaiShen, "scoreFactor", String::create("2.0f"));
    put(kGameObjectJet, "totalDistance", String::create("5000"));
    put(kGameObjectJet, "particleName", String::create("effectInitJump"));
    put(kGameObjectJet, "particleTime", String::create("4.0"));
    put(kGameObjectJet, "animateName", String::create("jet"));
    put(kGameObjectDocuments, "actionName", String::create("actionDocumentsJump"));
    put(kGameObjectUmbrella, "actionName", String::create("actionUmbrellaFall"));
    put(kGameObjectGarbageFood, "sizeFactor", String::create("0.5"));
    put(kGameObjectRedBomb, "scoreFactor", String::create("0.7f"));
}

Ref* Zephyx::getItemBuffConfData(int kind, const std::string& key) const {
    if (!buffConf_) return nullptr;
    Dictionary* conf = dynamic_cast<Dictionary*>(buffConf_->objectForKey(static_cast<long>(kind)));
    return conf ? conf->objectForKey(key) : nullptr;
}

// The first key stored creates the buff's entry, and that entry is what IsBuffExist tests. Storing
// the icon alone already makes the buff count as running.
void Zephyx::setBuff(int buffType, const std::string& key, Ref* object) {
    if (!buffs_) return;
    const std::string id = std::to_string(buffType);
    Dictionary* data = dynamic_cast<Dictionary*>(buffs_->objectForKey(id));
    if (!data) {
        data = Dictionary::create();
        buffs_->setObject(data, id);
    }
    data->setObject(object, key);
}

Ref* Zephyx::getBuffData(int buffType, const std::string& key) const {
    if (!buffs_) return nullptr;
    Dictionary* data = dynamic_cast<Dictionary*>(buffs_->objectForKey(std::to_string(buffType)));
    return data ? data->objectForKey(key) : nullptr;
}

bool Zephyx::IsBuffExist(int buffType) const {
    return buffs_ && buffs_->objectForKey(std::to_string(buffType)) != nullptr;
}

// Ends whatever runs, stores the new buff's icon and data, shows its icon and look, then times it.
// Returns 0 once the timer runs and -1 otherwise; the old buffs are gone in either case, even for
// an unknown kind.
int Zephyx::AddItemBuff(int kind) {
    // Relies on the ids being consecutive from 1 to 8. A new id must lie within these bounds or
    // its buff would outlast the next pick-up.
    for (int id = kEsortCoinBuffId; id <= kScoreReduceBuffId; ++id) {
        if (IsBuffExist(id)) deleteBuff(id);   // one buff at a time
    }
    float idValue = 0;
    if (!numberOf(getItemBuffConfData(kind, "buffid"), &idValue)) {
        log("%s:%d, buffIdInterger is NULL 4 type(%d)", __FILE__, __LINE__, kind);
        return -1;
    }
    const int id = static_cast<int>(idValue);
    Ref* icon = getItemBuffConfData(kind, "iconStr");
    // The icon is kept with the buff because deleteBuff knows only the id. For buff 2 that could
    // mean icon 2 or icon 8, depending on the kind that started it.
    if (icon) setBuff(id, "iconStr", icon);
    BuffDataKey key;
    Ref* data = dataKeyOf(kind, &key) ? getItemBuffConfData(kind, key.confKey) : nullptr;
    if (!data) {
        log("error type(%d) invalid in AddItemBuff!", kind);
        // Without its data the buff would never be timed: do not leave it half made.
        if (icon) deleteBuff(id);
        return -1;
    }
    setBuff(id, key.dataKey, data);
    if (icon && gameLayer_) gameLayer_->onUpdateBuffIcon(iconNumberOf(icon), true);
    // The look comes before the timer: if no timer can be had, startBuffTimer calls deleteBuff,
    // which must find the look in place to undo it.
    startBuffLook(kind, id);
    return startBuffTimer(kind, id);
}

// Each case has its undoing in deleteBuff, and a new one needs both. Buffs without a case act
// through the store alone, as the coin factors do in collideWithCoin.
void Zephyx::startBuffLook(int kind, int id) {
    Sprite* sprite = zephyxNode_ ? zephyxNode_->getZephyxSprite() : nullptr;
    switch (id) {
    case kScoreFactorShiledBuffId: showMaxkNode(); break;
    case kEsortCoinBuffId:
        if (yueLaoMask_) {
            yueLaoMask_->setPosition(spritePosition());
            yueLaoMask_->setVisible(true);
        }
        break;
    case kBeSmallBuffId:
        if (sprite) {
            // Stays 1, full size, if the configured factor is missing or unreadable.
            float factor = 1;
            numberOf(getItemBuffConfData(kind, "sizeFactor"), &factor);
            setSpriteSize(sprite, factor);
        }
        break;
    case KinitJetBuffId: {
        const String* anim = dynamic_cast<const String*>(getItemBuffConfData(kind, "animateName"));
        modifyInitBoostActArgsByJetBuff(anim ? anim->getString() : "jet");
        break;
    }
    default: break;
    }
}

int Zephyx::startBuffTimer(int kind, int id) {
    float seconds = 0;
    // Read from the configuration at each start, so time added by ModifyBuffTimeArgByItem counts
    // from the next start. A missing value leaves 0, which gives no timer.
    numberOf(getItemBuffConfData(kind, "totalTime"), &seconds);
    DeleteBuffTimeHelper* timer = seconds > 0 ? DeleteBuffTimeHelper::create() : nullptr;
    if (!timer) {
        // A buff nothing will end must not stay on for the rest of the run.
        logError("Zephyx::AddItemBuff: no timer for buff %d (totalTime %f); it ends at once", id, seconds);
        deleteBuff(id);
        return -1;
    }
    // A new start of the buff gets its full time: an earlier timer of the same buff
    // would otherwise end it early.
    cancelBuffTimers(id);
    // cancelBuffTimers matches by buff id, so it has to run before the new timer is given that
    // same id.
    timer->fillDeleteBuffTimer(this, id);
    timer->startTimer(seconds);
    return 0;
}

void Zephyx::cancelBuffTimers(int id) {
    // Collected first and removed in a second pass, since removing a child while looping over
    // getChildren() would upset the iteration.
    std::vector<Node*> stale;
    for (Node* child : getChildren()) {
        auto* timer = dynamic_cast<DeleteBuffTimeHelper*>(child);
        if (timer && timer->getBuffType() == id) stale.push_back(timer);
    }
    for (Node* timer : stale) timer->removeFromParent(true);
}

// Can be called for a buff that is not running; the result is 1 either way, so it does not tell
// whether anything ended.
int Zephyx::deleteBuff(int buffType) {
    if (!IsBuffExist(buffType)) return 1;
    Ref* icon = getBuffData(buffType, "iconStr");
    if (icon && gameLayer_) gameLayer_->onUpdateBuffIcon(iconNumberOf(icon), false);
    // The entry goes after its icon has been read but before the side effects, so that code they
    // reach, such as the new jump, already sees the buff as ended.
    buffs_->removeObjectForKey(std::to_string(buffType));
    switch (buffType) {
    case kScoreFactorShiledBuffId:
        log("kScoreFactorShiledBuffId(%d), deleteBuff(%d)", buffType, buffType);
        if (stateType_ != kZephyxStateBegin) hideMaxkNode();   // the launch keeps its own shield
        break;
    case kBeSmallBuffId:
        log("kBeSmallBuffId(%d), deleteBuff(%d)", buffType, buffType);
        // Needed because UpdateBuff stops touching the scale once the entry is gone; this restores
        // the full size and keeps the flip.
        if (zephyxNode_ && zephyxNode_->getZephyxSprite()) setSpriteSize(zephyxNode_->getZephyxSprite(), 1);
        break;
    case KinitJetBuffId:
        log("KinitJetBuffId(%d), deleteBuff(%d)", buffType, buffType);
        restoreInitBoostActArgsByJetBuff();
        break;
    case kEsortCoinBuffId:
        if (yueLaoMask_) yueLaoMask_->setVisible(false);
        log("kEsortCoinBuffId(%d), deleteBuff(%d)", buffType, buffType);
        // The attraction ends with a new jump, but never for a hero who is out of the run.
        if (stateType_ == kZephyxStateDeath || stateType_ == kZephyxStateGameOver) break;
        setNextActionName("actionCoinJump");
        stateToRasing();
        break;
    default: break;
    }
    return 1;
}

// Changes later starts only; a running timer keeps its time. Calls add up: with add = 2, a time of
// 5 becomes 7 and then 9. A total of 0 or less makes startBuffTimer end the buff at once.
void Zephyx::ModifyBuffTimeArgByItem(const std::string& itemName, int add) {
    const int kind = ItemConfMgr::instance()->getGameObjectIdByItemNameStr(itemName);
    Dictionary* conf = buffConf_ ? dynamic_cast<Dictionary*>(buffConf_->objectForKey(static_cast<long>(kind))) : nullptr;
    if (!conf) return;
    float old = 0;
    numberOf(conf->objectForKey("totalTime"), &old);
    conf->setObject(Integer::create(static_cast<int>(old) + add), "totalTime");
}

void Zephyx::procAllGuideItem() {
    ZephyxDataMgr* data = ZephyxDataMgr::instance();
    for (GuideItemType type : {kGuideItemJet, kGuideItemBigFuXing, kGuideItemBigCaiShen}) {
        if (data->isGuideItemExist(type)) procOneGuideItem(type);
    }
}

// An unknown type returns -1 and uses nothing up. For a known one the item is deleted whatever
// AddItemBuff returned.
int Zephyx::procOneGuideItem(int guideItemType) {
    int kind = 0;
    switch (guideItemType) {
    case kGuideItemJet: kind = kGameObjectJet; break;
    case kGuideItemBigFuXing: kind = kGameObjectBigFuXing; break;
    case kGuideItemBigCaiShen: kind = kGameObjectBigCaiShen; break;
    default: return -1;
    }
    AddItemBuff(kind);
    ZephyxDataMgr::instance()->delGuideItem(guideItemType);
    return 0;
}

// The character's timelines set the sprite's scale (squash, flip), so a running shrink is
// put back every frame after they have run, keeping the flip's sign.
void Zephyx::UpdateBuff() {
    if (!IsBuffExist(kBeSmallBuffId)) return;
    Sprite* sprite = zephyxNode_ ? zephyxNode_->getZephyxSprite() : nullptr;
    // The factor comes from the running buff's own data, not from the configuration, because the
    // kind is not known here.
    if (sprite) setSpriteSize(sprite, getBuffNumber(kBeSmallBuffId, "sizeFactor", 1));
}

// The sign of the x scale is the flip and the factor only its size: -1 with factor 0.5 becomes
// -0.5. The y scale is set without a sign.
void Zephyx::setSpriteSize(Sprite* sprite, float factor) {
    sprite->setScaleX(sprite->getScaleX() < 0 ? -factor : factor);
    sprite->setScaleY(factor);
}

bool Zephyx::canHurt() {
    // The launch carries its own shield (the mask shows during it), so it protects as well.
    if (stateType_ == kZephyxStateBallon || stateType_ == kZephyxStateInvincible ||
        stateType_ == kZephyxStateBegin)
        return false;
    return !IsBuffExist(kScoreFactorShiledBuffId);
}
