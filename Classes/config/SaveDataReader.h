#pragma once
// Turns the bytes of a save file into the player's data, key by key: whatever is missing
// or unreadable takes its starting value and is reported, the rest is kept. A damaged
// document (cut short, a broken tag, a bad value) is read by its structure: the counters
// are the root's own keys, and every item entry that still reads whole is kept.
#include <string>
#include <vector>

#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"

class SaveDataReader {
public:
    SaveDataReader();
    ~SaveDataReader();
    SaveDataReader(const SaveDataReader&) = delete;
    SaveDataReader& operator=(const SaveDataReader&) = delete;

    void read(const char* data, size_t size);

    bool isParsed() const { return parsed_; }          // the document parsed as a whole
    // What was unreadable in the document, one line each (empty when it parsed whole).
    const std::vector<std::string>& getLosses() const { return losses_; }
    // Keys given starting values, and item entries dropped ("normalItem.ItemLogo").
    const std::vector<std::string>& getFallbacks() const { return fallbacks_; }
    engine::Dictionary* getGuideItems() const { return guideItems_.get(); }   // integer keys
    engine::Dictionary* getNormalItems() const { return normalItems_.get(); }
    int getPlayerMoney() const { return playerMoney_; }
    int getTotalSavestars() const { return totalSavestars_; }
    int getHighScore() const { return highScore_; }
    int getPlayerLevel() const { return playerLevel_; }

    // Strict decimal text in [minimum, INT_MAX]: no sign tricks, junk or overflow.
    static bool parseCounter(const std::string& text, int minimum, int* out);

private:
    void readCounters(const engine::Dictionary* root);
    void readGuideItems(engine::Dictionary* src);
    void readNormalItems(engine::Dictionary* src);
    void fallBack(const char* key);

    bool parsed_ = false;
    std::vector<std::string> fallbacks_;
    std::vector<std::string> losses_;
    engine::RefPtr<engine::Dictionary> guideItems_;
    engine::RefPtr<engine::Dictionary> normalItems_;
    int playerMoney_;
    int totalSavestars_;
    int highScore_;
    int playerLevel_;
};
