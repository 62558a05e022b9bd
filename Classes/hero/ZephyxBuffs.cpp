// The hero's buffs and his reactions to touched objects.
#include "engine/base/Log.h"
#include "engine/base/Number.h"
#include "hero/Zephyx.h"

using namespace engine;

void Zephyx::InitBuffConf() {
    buffConf_ = Dictionary::create();
    buffs_ = Dictionary::create();
}

Ref* Zephyx::getItemBuffConfData(int kind, const std::string& key) const {
    if (!buffConf_) return nullptr;
    Dictionary* conf = dynamic_cast<Dictionary*>(buffConf_->objectForKey(static_cast<long>(kind)));
    return conf ? conf->objectForKey(key) : nullptr;
}

void Zephyx::setBuff(int buffType, const std::string& key, Ref* object) {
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

int Zephyx::AddItemBuff(int kind) {
    (void)kind;
    return -1;
}

int Zephyx::deleteBuff(int buffType) {
    if (buffs_) buffs_->removeObjectForKey(std::to_string(buffType));
    return 1;
}

void Zephyx::ModifyBuffTimeArgByItem(const std::string& itemName, int add) {
    (void)itemName;
    (void)add;
}

void Zephyx::procAllGuideItem() {}

int Zephyx::procOneGuideItem(int guideItemType) {
    return guideItemType >= 1 && guideItemType <= 3 ? 0 : -1;
}

void Zephyx::UpdateBuff() {}

bool Zephyx::canHurt() {
    if (stateType_ == kZephyxStateBallon || stateType_ == kZephyxStateInvincible) return false;
    return !IsBuffExist(3);   // kScoreFactorShiledBuffId
}

void Zephyx::handleCollisionWith(GameObject* other, void* data) {
    (void)data;
    ItemObject* item = dynamic_cast<ItemObject*>(other);
    if (!item || item->getAlreadyCollised()) return;
}
