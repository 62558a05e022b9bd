/*
 * Rebuilds the player's data from the bytes of a save file and keeps whatever still reads. read()
 * salvages a root dictionary, passes the two item dictionaries to their own readers and then lets
 * readCounters() fetch the four numbers. Number text goes through parseCounter(); a value that
 * fails there is reset or dropped and its key is listed in fallbacks_. losses_ covers damage to
 * the document's structure and fallbacks_ covers its content, so a caller has to look at both to
 * know whether the file was complete.
 */
#include "config/SaveDataReader.h"

#include <climits>
#include <cstring>
#include "config/ItemConfMgr.h"
#include "config/ZephyxDataMgr.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"

using namespace engine;

namespace {
// Ties a root key to its lowest accepted value and to the value used when the key is missing or
// fails parseCounter().
struct CounterKey {
    const char* key;
    int minimum;
    int start;
};
const CounterKey kMoney = {"playerMoney", 0, ZephyxDataMgr::kStartMoney};
const CounterKey kSavestars = {"playerTotalSavestars", 0, ZephyxDataMgr::kStartSavestars};
const CounterKey kHighScore = {"highScore", 0, ZephyxDataMgr::kStartHighScore};
const CounterKey kLevel = {"level", 1, ZephyxDataMgr::kStartPlayerLevel};

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
}  // namespace

// The counters hold start values from construction on, but the item dictionaries are created only
// by read().
SaveDataReader::SaveDataReader()
    : playerMoney_(kMoney.start),
      totalSavestars_(kSavestars.start),
      highScore_(kHighScore.start),
      playerLevel_(kLevel.start) {}

SaveDataReader::~SaveDataReader() = default;

// Trims white space, takes at most one sign and then wants digits up to the end. *out is written
// only on success, so after false the caller's variable is unchanged.
bool SaveDataReader::parseCounter(const std::string& text, int minimum, int* out) {
    size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '-' || text[begin] == '+')) negative = text[begin++] == '-';
    // Empty text, blanks and a lone sign all stop here.
    if (begin == end) return false;
    long long value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        // Tested after each digit, so value never grows large enough to overflow long long.
        // "2147483648" fails on its last digit.
        if (value > INT_MAX) return false;
    }
    if (negative) value = -value;
    // The sign is applied before this test: with minimum 0, "-5" fails while "-0" passes as 0.
    if (value < minimum) return false;
    *out = static_cast<int>(value);
    return true;
}

void SaveDataReader::fallBack(const char* key) {
    // The vector stores std::string, so the temporary text the item readers pass only has to live
    // for this call.
    fallbacks_.push_back(key);
}

void SaveDataReader::read(const char* data, size_t size) {
    fallbacks_.clear();
    losses_.clear();
    guideItems_ = Dictionary::create();
    normalItems_ = Dictionary::create();

    // Salvage by structure: a document cut short or damaged still gives every value that
    // reads whole where it stands, so only the root's own keys are counters.
    RefPtr<Dictionary> root = data && size > 0 ? PropertyList::salvageDictionary(data, size, &losses_) : nullptr;
    // Gives the log line below a first loss to quote when there were no bytes at all.
    if (!data || size == 0) losses_.push_back("empty file");
    parsed_ = root && losses_.empty();
    if (!parsed_)
        logError("SaveDataReader: the save file is damaged (%s); keeping every value that still reads whole",
                 losses_[0].c_str());
    for (size_t i = 1; i < losses_.size(); ++i) logError("SaveDataReader: also lost: %s", losses_[i].c_str());
    // An empty root sends the rest down the normal path: both item keys are reported and each
    // counter takes its start value.
    if (!root) root = Dictionary::create();
    auto* guide = dynamic_cast<Dictionary*>(root->objectForKey(std::string("guideItem")));
    if (guide) readGuideItems(guide); else fallBack("guideItem");
    auto* normal = dynamic_cast<Dictionary*>(root->objectForKey(std::string("normalItem")));
    if (normal) readNormalItems(normal); else fallBack("normalItem");
    readCounters(root);
}

void SaveDataReader::readCounters(const Dictionary* root) {
    const std::pair<const CounterKey*, int*> counters[] = {
        {&kMoney, &playerMoney_}, {&kSavestars, &totalSavestars_},
        {&kHighScore, &highScore_}, {&kLevel, &playerLevel_}};
    for (const auto& c : counters) {
        const CounterKey& k = *c.first;
        // Presence is tested apart from parsing so that the log can tell a missing key from an
        // unreadable one.
        const bool present = root->objectForKey(std::string(k.key)) != nullptr;
        const std::string text = present ? root->valueForKey(std::string(k.key))->getString() : "";
        if (present && parseCounter(text, k.minimum, c.second)) continue;
        logError("SaveDataReader: \"%s\" is %s (\"%s\"), using %d", k.key,
                 present ? "unreadable" : "missing", text.c_str(), k.start);
        *c.second = k.start;
        fallBack(k.key);
    }
}

// Text keys and integer keys are first gathered into one list of integer types, so "2" and 2 are
// judged by the same rules below.
void SaveDataReader::readGuideItems(Dictionary* src) {
    std::vector<std::pair<long, Ref*>> entries;
    for (const std::string& key : src->allKeys()) {
        int type = 0;
        if (parseCounter(key, 0, &type)) {
            entries.emplace_back(type, src->objectForKey(key));
            continue;
        }
        logError("SaveDataReader: guide item key \"%s\" is no type number, dropped", key.c_str());
        fallBack(("guideItem." + key).c_str());
    }
    for (long key : src->allIntKeys()) entries.emplace_back(key, src->objectForKey(key));

    for (const auto& e : entries) {
        // Depends on the known types filling this range without gaps; a type added outside it
        // would be passed through unchecked.
        const bool known = e.first >= kGuideItemJet && e.first <= kGuideItemBigCaiShen;
        auto* entry = dynamic_cast<Dictionary*>(e.second);
        if (!known) {
            guideItems_->setObject(e.second, e.first);   // not ours to judge: kept untouched
            continue;
        }
        const std::string text = entry && entry->objectForKey(std::string("itemNum"))
                                     ? entry->valueForKey(std::string("itemNum"))->getString() : "";
        int count = 0;
        // The minimum is 1, so an entry with a stock of 0 is dropped as well.
        if (!parseCounter(text, 1, &count)) {
            // Damaged like any other value: the file is kept aside before it is rewritten.
            logError("SaveDataReader: guide item %ld has no readable stock (\"%s\"), dropped", e.first, text.c_str());
            fallBack(("guideItem." + std::to_string(e.first)).c_str());
            continue;
        }
        // Built anew with the parsed number: " 07 " becomes "7", and other keys of the old entry
        // are not carried over.
        Dictionary* fresh = Dictionary::create();
        fresh->setObject(String::createWithFormat("%d", count), "itemNum");
        guideItems_->setObject(fresh, e.first);
    }
}

void SaveDataReader::readNormalItems(Dictionary* src) {
    // Names the item table does not know are kept as they are, so a later version's items
    // survive a write by this one; a known item must hold a level this version can use.
    for (const std::string& key : src->allKeys()) {
        Ref* value = src->objectForKey(key);
        // Level 1 serves as the test for a known item, since getArgDict() gives nullptr for an
        // unknown name.
        if (!ItemConfMgr::instance()->getArgDict(key, 1)) {
            normalItems_->setObject(value, key);
            continue;
        }
        auto* entry = dynamic_cast<Dictionary*>(value);
        const std::string text = entry && entry->objectForKey(std::string("level"))
                                     ? entry->valueForKey(std::string("level"))->getString() : "";
        int level = 0;
        // Level 0 is accepted here, unlike a stock of 0.
        if (!parseCounter(text, 0, &level)) {
            logError("SaveDataReader: item %s has no readable level (\"%s\"), dropped", key.c_str(), text.c_str());
            fallBack(("normalItem." + key).c_str());
            continue;
        }
        // The original entry is stored, not a rebuilt one, so its other keys stay with it.
        normalItems_->setObject(value, key);
    }
}
