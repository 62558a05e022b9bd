#pragma once
// The characters' abilities, read once from "conf/abilityConf.plist": character name ->
// (adjustable action name -> seconds added). A missing or unreadable file leaves it empty.
#include <string>
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"

class AbilityMgr {
public:
    static AbilityMgr* instance();
    // The character's abilities, or nullptr when absent or not a dictionary.
    engine::Dictionary* getAbilityDict(const std::string& name) const;

    // avatarNameDesc: the name of a ZephyxAvatarType; nullptr for a type without one.
    static const char* avatarName(int avatarType);
    static bool isKnownAvatar(int avatarType);   // an index of the name table
    static constexpr int kAvatarTableSize = 7;

    void reload();                 // reads the file again (tests, a new resource root)

private:
    AbilityMgr();
    engine::RefPtr<engine::Dictionary> abilities_;
};
