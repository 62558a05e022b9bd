#include "config/SaveDataReader.h"

#include <climits>
#include <cstring>
#include "config/ZephyxDataMgr.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"

using namespace engine;

namespace {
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

SaveDataReader::SaveDataReader()
    : playerMoney_(kMoney.start),
      totalSavestars_(kSavestars.start),
      highScore_(kHighScore.start),
      playerLevel_(kLevel.start) {}

SaveDataReader::~SaveDataReader() = default;

bool SaveDataReader::parseCounter(const std::string& text, int minimum, int* out) {
    size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin])) ++begin;
    while (end > begin && isSpace(text[end - 1])) --end;
    bool negative = false;
    if (begin < end && (text[begin] == '-' || text[begin] == '+')) negative = text[begin++] == '-';
    if (begin == end) return false;
    long long value = 0;
    for (size_t i = begin; i < end; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
        if (value > INT_MAX) return false;
    }
    if (negative) value = -value;
    if (value < minimum) return false;
    *out = static_cast<int>(value);
    return true;
}

void SaveDataReader::fallBack(const char* key) {
    fallbacks_.push_back(key);
}

void SaveDataReader::read(const char* data, size_t size) {
    fallbacks_.clear();
    guideItems_ = Dictionary::create();
    normalItems_ = Dictionary::create();

    std::string error;
    const RefPtr<Dictionary> root = data && size > 0 ? PropertyList::parseDictionary(data, size, &error) : nullptr;
    parsed_ = root != nullptr;
    if (!root) {
        logError("SaveDataReader: the save file does not parse (%s); keeping what can be read",
                 error.empty() ? "empty" : error.c_str());
        fallBack("guideItem");
        fallBack("normalItem");
        salvageCounters(data, size);
        return;
    }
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
        const bool present = root->objectForKey(std::string(k.key)) != nullptr;
        const std::string text = present ? root->valueForKey(std::string(k.key))->getString() : "";
        if (present && parseCounter(text, k.minimum, c.second)) continue;
        logError("SaveDataReader: \"%s\" is %s (\"%s\"), using %d", k.key,
                 present ? "unreadable" : "missing", text.c_str(), k.start);
        *c.second = k.start;
        fallBack(k.key);
    }
}

// A truncated or damaged document: take each counter whose text is still intact,
// so damage never hands out the first-start coins when the balance survived.
void SaveDataReader::salvageCounters(const char* data, size_t size) {
    const std::string text = data ? std::string(data, size) : std::string();
    const std::pair<const CounterKey*, int*> counters[] = {
        {&kMoney, &playerMoney_}, {&kSavestars, &totalSavestars_},
        {&kHighScore, &highScore_}, {&kLevel, &playerLevel_}};
    for (const auto& c : counters) {
        const CounterKey& k = *c.first;
        *c.second = k.start;
        const std::string keyTag = std::string("<key>") + k.key + "</key>";
        size_t at = text.find(keyTag);
        bool found = false;
        if (at != std::string::npos) {
            at += keyTag.size();
            while (at < text.size() && isSpace(text[at])) ++at;
            for (const char* tag : {"string", "integer"}) {
                const std::string open = std::string("<") + tag + ">";
                const std::string close = std::string("</") + tag + ">";
                if (text.compare(at, open.size(), open) != 0) continue;
                const size_t valueAt = at + open.size();
                const size_t closeAt = text.find(close, valueAt);
                if (closeAt == std::string::npos) break;
                found = parseCounter(text.substr(valueAt, closeAt - valueAt), k.minimum, c.second);
                break;
            }
        }
        if (found) {
            log("SaveDataReader: kept \"%s\" = %d from the damaged file", k.key, *c.second);
        } else {
            *c.second = k.start;
            logError("SaveDataReader: \"%s\" is lost, using %d", k.key, k.start);
            fallBack(k.key);
        }
    }
}

void SaveDataReader::readGuideItems(Dictionary* src) {
    std::vector<std::pair<long, Ref*>> entries;
    for (const std::string& key : src->allKeys()) {
        int type = 0;
        if (parseCounter(key, 0, &type)) entries.emplace_back(type, src->objectForKey(key));
        else logError("SaveDataReader: guide item key \"%s\" is no type number, dropped", key.c_str());
    }
    for (long key : src->allIntKeys()) entries.emplace_back(key, src->objectForKey(key));

    for (const auto& e : entries) {
        const bool known = e.first >= kGuideItemJet && e.first <= kGuideItemBigCaiShen;
        auto* entry = dynamic_cast<Dictionary*>(e.second);
        if (!known) {
            guideItems_->setObject(e.second, e.first);   // not ours to judge: kept untouched
            continue;
        }
        int count = 0;
        const bool readable = entry && entry->objectForKey(std::string("itemNum")) &&
                              parseCounter(entry->valueForKey(std::string("itemNum"))->getString(), 1, &count);
        if (!readable) {
            logError("SaveDataReader: guide item %ld has no readable stock, dropped", e.first);
            continue;
        }
        Dictionary* fresh = Dictionary::create();
        fresh->setObject(String::createWithFormat("%d", count), "itemNum");
        guideItems_->setObject(fresh, e.first);
    }
}

void SaveDataReader::readNormalItems(Dictionary* src) {
    // Every entry is kept as it is, names the item table does not know included,
    // so a later version's items survive a write by this one.
    for (const std::string& key : src->allKeys()) normalItems_->setObject(src->objectForKey(key), key);
}
