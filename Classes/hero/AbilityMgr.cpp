/*
 * Loads the ability table into one shared object and looks up entries by character name. A
 * separate fixed table turns avatar numbers into those names, and it works without the file.
 */
#include "hero/AbilityMgr.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

using namespace engine;

namespace {
// Indexes 0 to 4 have no name, so isKnownAvatar(3) is true while avatarName(3) is still nullptr; 7
// and -1 fail the range check.
const char* const avatarNameDesc[AbilityMgr::kAvatarTableSize] = {
    nullptr, nullptr, nullptr, nullptr, nullptr, "ZephyxVoltra", "ZephyxDriver"};
}

AbilityMgr* AbilityMgr::instance() {
    static AbilityMgr* shared = new AbilityMgr();   // lives until the process ends
    return shared;
}

AbilityMgr::AbilityMgr() { reload(); }

void AbilityMgr::reload() {
    std::string path = FileUtils::getInstance()->fullPathForFilename("conf/abilityConf.plist");
    Dictionary* dict = path.empty() ? nullptr : Dictionary::createWithContentsOfFile(path);
    if (!dict) {
        logError("AbilityMgr: conf/abilityConf.plist is missing or unreadable; no abilities");
        dict = Dictionary::create();
    }
    // A failed reload also replaces the old table, leaving it empty. Fetch dictionaries again
    // after a reload, as earlier pointers came from the replaced table.
    abilities_ = dict;
}

Dictionary* AbilityMgr::getAbilityDict(const std::string& name) const {
    return abilities_ ? dynamic_cast<Dictionary*>(abilities_->objectForKey(name)) : nullptr;
}

bool AbilityMgr::isKnownAvatar(int avatarType) {
    return avatarType >= 0 && avatarType < kAvatarTableSize;
}

const char* AbilityMgr::avatarName(int avatarType) {
    return isKnownAvatar(avatarType) ? avatarNameDesc[avatarType] : nullptr;
}
