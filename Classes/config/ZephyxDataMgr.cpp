/*
 * Holds the player's progress in memory and mirrors it to one property list file. instance()
 * builds the object, and init() loads the file through SaveDataReader or writes a first one, then
 * schedules a repeating check. Methods that change something call markChanged(); some also call
 * SyncData() at once, while others leave the write to a later sync. Purchases run through
 * chargeAndApply(), which raises syncHeld_ so that the charge and the goods are saved together.
 * saveData() writes the whole state, and a failure sets dataChanged_ so that it is tried again.
 */
#include "config/ZephyxDataMgr.h"

#include <climits>
#include <cstdio>
#include <cerrno>
#include <cstring>
#include "config/ItemConfMgr.h"
#include "config/SaveDataReader.h"
#include "config/ZephyxDataTick.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/PropertyList.h"
#include "engine/base/String.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

using namespace engine;

namespace {
const char* const kTickKey = "ZephyxDataTick";

// One table serves both directions, name to type and type to name, so a new guide item needs a
// single row here.
struct GuideName {
    GuideItemType type;
    const char* name;
};
const GuideName kGuideNames[] = {
    {kGuideItemJet, "ItemJet"}, {kGuideItemBigFuXing, "ItemBigFuXing"}, {kGuideItemBigCaiShen, "ItemBigCaiShen"}};

// Sums that stay inside [0, INT_MAX] whatever the caller passes.
int clampedAdd(int a, long long b) {
    // Widened before adding, so the sum cannot wrap for int-sized amounts: 2147483640 + 10 gives
    // INT_MAX, and 5 - 8 gives 0.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > INT_MAX) return INT_MAX;
    return sum < 0 ? 0 : static_cast<int>(sum);
}

// Null covers three cases alike: no dictionary, no such key, or a value that is not a dictionary.
Dictionary* entryOf(Dictionary* dict, const std::string& key) {
    return dict ? dynamic_cast<Dictionary*>(dict->objectForKey(key)) : nullptr;
}
Dictionary* entryOf(Dictionary* dict, long key) {
    return dict ? dynamic_cast<Dictionary*>(dict->objectForKey(key)) : nullptr;
}
}  // namespace

ZephyxDataMgr* ZephyxDataMgr::ms_instance = nullptr;

std::string ZephyxDataMgr::keepAside(const std::string& path) {
    return FileUtils::getInstance()->keepAside(path, ".unreadable");
}

ZephyxDataMgr* ZephyxDataMgr::instance() {
    if (!ms_instance) {
        // Assigned before init() runs, so a call to instance() from inside init() gets this object
        // instead of building a second one.
        ms_instance = new ZephyxDataMgr();
        ms_instance->init();
    }
    return ms_instance;
}

void ZephyxDataMgr::destroyInstanceForTests() {
    delete ms_instance;
    ms_instance = nullptr;
}

ZephyxDataMgr::~ZephyxDataMgr() {
    if (tick_) {
        // The scheduled lambda holds a raw pointer to the tick object, so the timer has to be
        // removed before tick_ lets go of it.
        Director::getInstance()->getScheduler()->unschedule(kTickKey, tick_.get());
    }
    replaceDicts(nullptr, nullptr);
}

std::string ZephyxDataMgr::getSaveFilePath() const {
    return FileUtils::getInstance()->getWritablePath() + kSaveFileName;
}

void ZephyxDataMgr::replaceDicts(Dictionary* guideItems, Dictionary* normalItems) {
    guideItems_ = guideItems;
    normalItems_ = normalItems;
}

void ZephyxDataMgr::setStartValues() {
    replaceDicts(Dictionary::create(), Dictionary::create());
    playerMoney_ = kStartMoney;
    totalSavestars_ = kStartSavestars;
    highScore_ = kStartHighScore;
    playerLevel_ = kStartPlayerLevel;
}

int ZephyxDataMgr::init() {
    // Writes that a kill or a power cut interrupted leave their temporary files behind.
    FileUtils::getInstance()->removeStaleTemporaryFiles(FileUtils::getInstance()->getWritablePath());
    int written = 0;
    if (FileUtils::getInstance()->isFileExist(getSaveFilePath())) {
        loadData();
        // loadData() returns 0 even when its rewrite failed; dataChanged_, set by saveData(), is
        // what carries that failure here.
        written = dataChanged_ ? -1 : 0;
    } else {
        setStartValues();
        log("fist create file in ZephyxDataMgr::init");
        written = saveData();
    }
    // A start whose write failed stays pending, so the periodic check retries it.
    dataChanged_ = written != 0;
    // Comes after the data is in place, so the periodic check has a complete state to work with.
    beginSyncData();
    return 0;
}

int ZephyxDataMgr::loadData() {
    const std::string path = getSaveFilePath();
    const long long bytes = FileUtils::getInstance()->getFileSize(path);
    // The size is tested before the file is read, so an oversized one is never loaded into memory.
    if (bytes > kMaxSaveBytes) {
        // Far more than the game ever writes: not ours to trust, nor to read into memory.
        const std::string aside = FileUtils::getInstance()->keepAside(path, ".oversized");
        logError("ZephyxDataMgr: %s holds %lld bytes, more than a save can; %s, starting afresh", path.c_str(),
                 bytes, aside.empty() ? "it could not be kept aside" : ("kept as " + aside).c_str());
        setStartValues();
        // Cleared first, so that a set flag afterwards can only mean that this saveData() failed.
        dataChanged_ = false;
        saveData();
        return 0;
    }
    std::string text;
    if (!FileUtils::getInstance()->getFileData(path, &text))
        logError("ZephyxDataMgr: cannot read %s", path.c_str());
    SaveDataReader reader;
    reader.read(text.data(), text.size());
    // Taken over while the reader is alive, because its own references end with this function.
    replaceDicts(reader.getGuideItems(), reader.getNormalItems());
    playerMoney_ = reader.getPlayerMoney();
    totalSavestars_ = reader.getTotalSavestars();
    highScore_ = reader.getHighScore();
    playerLevel_ = reader.getPlayerLevel();
    // A file that parsed whole still goes on to the repair below if a single key was missing or
    // unreadable, for example a save without "highScore".
    if (reader.isParsed() && reader.getFallbacks().empty()) return 0;

    // Damaged: a copy of the original is kept beside it first, while the save keeps its own
    // name; only then is what was recovered written over it. A cut anywhere in between
    // leaves either the damaged file or the recovered one under the save's name.
    const std::string aside = keepAside(path);
    if (!aside.empty()) logError("ZephyxDataMgr: the damaged save file was kept as %s", aside.c_str());
    else logError("ZephyxDataMgr: no copy of the damaged save could be kept; writing what was recovered");
    dataChanged_ = false;
    saveData();
    return 0;
}

// Packs the whole state into a new root dictionary and writes it in one go. It does not look at
// dataChanged_ or syncHeld_; that is left to SyncData(). Returns 0, or -1 when the write failed.
int ZephyxDataMgr::saveData() {
    // Guide types go out as decimal text keys, the form a property list holds.
    Dictionary* guideOut = Dictionary::create();
    if (guideItems_)
        for (long type : guideItems_->allIntKeys())
            guideOut->setObject(guideItems_->objectForKey(type), std::to_string(type));
    Dictionary* root = Dictionary::create();
    root->setObject(guideOut, "guideItem");
    // Already keyed by text, so it goes in as it is, unlike the guide items.
    root->setObject(normalItems_ ? normalItems_.get() : Dictionary::create(), "normalItem");
    root->setObject(String::createWithFormat("%d", playerMoney_), "playerMoney");
    root->setObject(String::createWithFormat("%d", totalSavestars_), "playerTotalSavestars");
    root->setObject(String::createWithFormat("%d", highScore_), "highScore");
    root->setObject(String::createWithFormat("%d", playerLevel_), "level");

    const std::string path = getSaveFilePath();
    log("packDataDict");
    // The whole save, only when debug lines are asked for: never in a player's terminal.
    if (isLogged(LogLevel::Debug)) log("%s", PropertyList::describe(root).c_str());
    log("fullPath %s", path.c_str());
    // Temporary file, fsync, rename, fsync of the folder: never a torn or empty save.
    int error = 0;
    if (!FileUtils::getInstance()->writeFileAtomically(path, PropertyList::serialize(root), &error)) {
        logError("ZephyxDataMgr: saving %s failed; the change stays pending", path.c_str());
        // Puts the change back in the queue, since SyncData() has cleared the flag before calling
        // here.
        dataChanged_ = true;
        if (saveError_ == 0) logError("ZephyxDataMgr: progress cannot be saved; retrying every %.0f s", kSyncInterval);
        // EIO stands in when no error code came back. saveError_ must be non-zero during an
        // outage: it keeps the retry line above from repeating and lets the next good write report
        // that saving works again.
        saveError_ = error != 0 ? error : EIO;
        return -1;
    }
    if (saveError_ != 0) log("ZephyxDataMgr: progress is saved again");
    saveError_ = 0;
    return 0;
}

int ZephyxDataMgr::SyncData() {
    // While a purchase holds the sync, dataChanged_ stays set, so the change is not forgotten.
    if (!dataChanged_ || syncHeld_ > 0) return 0;
    // Cleared before the write, not after it: saveData() sets the flag again on failure, and
    // clearing it afterwards would cancel the retry.
    dataChanged_ = false;
    return saveData();
}

int ZephyxDataMgr::beginSyncData() {
    // A second call must not schedule another timer.
    if (tick_) return 0;
    tick_ = ZephyxDataTick::create();
    ZephyxDataTick* tick = tick_.get();
    Director::getInstance()->getScheduler()->schedule(
        [tick](float dt) { tick->tickSyncData(dt); }, static_cast<void*>(tick), kTickKey,
        kSyncInterval, Scheduler::kRepeatForever, 0.0f, false);
    return 0;
}

// --- coins, save stars, scores -----------------------------------------------------------

int ZephyxDataMgr::addMoney(int n) {
    // Zero and negative amounts are refused, so this method cannot be used to take coins away.
    if (n <= 0) return -1;
    playerMoney_ = clampedAdd(playerMoney_, n);
    markChanged();
    SyncData();
    return 0;
}

int ZephyxDataMgr::subMoney(int n) {
    if (n <= 0) return -1;
    // More than the balance leaves 0, not a debt. Purchases avoid that case by calling
    // checkPrice() first.
    playerMoney_ = clampedAdd(playerMoney_, -static_cast<long long>(n));
    markChanged();
    SyncData();
    return 0;
}

// Accepts negative amounts too; the total stops at 0 and at INT_MAX, and the new total is
// returned.
int ZephyxDataMgr::addSavestar(int n) {
    totalSavestars_ = clampedAdd(totalSavestars_, n);
    markChanged();
    SyncData();
    return totalSavestars_;
}

int ZephyxDataMgr::buySavestar(int n, int price) {
    // Refused before any charge, since addSavestar() would add nothing or even take stars away.
    if (n <= 0) return -4;
    return chargeAndApply(price, [&] { addSavestar(n); });
}

int ZephyxDataMgr::subSavestar(int n) {
    // Widened before the sign is turned, because negating the lowest int would overflow.
    totalSavestars_ = clampedAdd(totalSavestars_, -static_cast<long long>(n));
    markChanged();
    SyncData();
    return totalSavestars_;
}

int ZephyxDataMgr::setHighScore(int score) {
    if (score < highScore_) log("your score is less than the orignal one, maby you are wrong?");
    highScore_ = score;
    markChanged();
    SyncData();
    return highScore_;
}

int ZephyxDataMgr::setPlayerLevel(int level) {
    playerLevel_ = level;
    // No SyncData() follows, so the level goes out with the next save, whichever change causes it.
    markChanged();
    return playerLevel_;
}

// --- normal items -----------------------------------------------------------------------

bool ZephyxDataMgr::isItemExist(const std::string& name) const {
    return normalItems_ && normalItems_->objectForKey(name) != nullptr;
}

// Gives 0 for an item not owned as well as for one whose level is missing or unreadable;
// isItemExist() tells the first case apart.
int ZephyxDataMgr::getItemLevel(const std::string& name) const {
    Dictionary* entry = entryOf(normalItems_, name);
    if (!entry || !entry->objectForKey(std::string("level"))) return 0;
    int level = 0;
    if (!SaveDataReader::parseCounter(entry->valueForKey(std::string("level"))->getString(), 0, &level)) {
        log("ZephyxDataMgr: item %s has an unreadable level, read as 0", name.c_str());
        return 0;
    }
    return level;
}

// Stores a new entry in place of what the name held, and leaves the write to a later sync.
int ZephyxDataMgr::addItem(const std::string& name, int level) {
    Dictionary* entry = Dictionary::create();
    entry->setObject(String::createWithFormat("%d", level), "level");
    normalItems_->setObject(entry, name);
    markChanged();
    return 0;
}

int ZephyxDataMgr::setItemLevel(const std::string& name, int level) {
    Dictionary* entry = entryOf(normalItems_, name);
    // An entry without a level is left alone and 0 is still returned, so callers cannot tell from
    // the result. upgradeNormalItem() makes the same test beforehand and uses addItem() instead.
    if (!entry || !entry->objectForKey(std::string("level"))) return 0;
    entry->setObject(String::createWithFormat("%d", level), "level");
    markChanged();
    return 0;
}

int ZephyxDataMgr::removeItem(const std::string& name) {
    if (!isItemExist(name)) return 0;
    normalItems_->removeObjectForKey(name);
    markChanged();
    return 0;
}

// Gives 0 when the price can be paid, -1 with no coins at all, -2 with too few and -4 for a price
// that is not positive. The negative codes of getItemPrice() therefore end up as -4.
int ZephyxDataMgr::checkPrice(int price) const {
    if (price <= 0) return -4;
    if (playerMoney_ == 0) return -1;
    if (playerMoney_ < price) return -2;
    return 0;
}

int ZephyxDataMgr::upgradeNormalItem(const std::string& name) {
    // An item not owned counts as level 0, so its first purchase costs the level 1 price. Past the
    // last level the price lookup gives -2, which chargeAndApply() turns into -4 with no coins
    // taken.
    const int current = getItemLevel(name);
    const int price = ItemConfMgr::instance()->getItemPrice(name, current + 1);
    return chargeAndApply(price, [&] {
        Dictionary* entry = entryOf(normalItems_, name);
        if (entry && entry->objectForKey(std::string("level"))) setItemLevel(name, current + 1);
        else addItem(name, current + 1);   // also mends an entry that lost its level
    });
}

// Checks the price, takes the coins, runs apply and saves once. With 100 coins and a price of 30,
// subMoney() leaves 70 in memory, its own SyncData() is held back, apply adds the goods, and the
// last SyncData() writes both. Any non-zero result means that apply did not run.
int ZephyxDataMgr::chargeAndApply(int price, const std::function<void()>& apply) {
    const int rc = checkPrice(price);
    if (rc != 0) return rc;
    ++syncHeld_;   // SyncData waits until the charge and its effect are both in memory
    if (subMoney(price) != 0) {
        // Every way out after the increment has to lower the counter again, or SyncData() would
        // stop writing for good.
        --syncHeld_;
        return -3;
    }
    apply();
    --syncHeld_;
    SyncData();
    return 0;
}

// --- guide items ------------------------------------------------------------------------

GuideItemType ZephyxDataMgr::getGuideItemId(const char* name) const {
    if (!name) return kGuideItemNone;
    for (const GuideName& g : kGuideNames)
        if (std::string(name) == g.name) return g.type;
    return kGuideItemNone;
}

const char* ZephyxDataMgr::getGuideItemName(GuideItemType type) const {
    for (const GuideName& g : kGuideNames)
        if (g.type == type) return g.name;
    return nullptr;
}

bool ZephyxDataMgr::isGuideItemExist(GuideItemType type) const {
    // The cast selects the integer key: types are integers in memory and become text only in
    // saveData().
    return guideItems_ && guideItems_->objectForKey(long(type)) != nullptr;
}

bool ZephyxDataMgr::isGuideItemExist(const char* name) const {
    const GuideItemType type = getGuideItemId(name);
    return type != kGuideItemNone && isGuideItemExist(type);
}

// Anything missing or unreadable counts as a stock of 0, so the callers need no error path.
int ZephyxDataMgr::parseStock(Dictionary* entry) const {
    if (!entry || !entry->objectForKey(std::string("itemNum"))) return 0;
    int count = 0;
    return SaveDataReader::parseCounter(entry->valueForKey(std::string("itemNum"))->getString(), 0, &count)
               ? count : 0;
}

int ZephyxDataMgr::addGuideItem(GuideItemType type) {
    // With no entry yet the stock reads as 0 and becomes 1; a full stock stays at INT_MAX.
    const int count = clampedAdd(parseStock(entryOf(guideItems_, long(type))), 1);
    Dictionary* entry = Dictionary::create();
    entry->setObject(String::createWithFormat("%d", count), "itemNum");
    guideItems_->setObject(entry, long(type));
    markChanged();
    return 0;
}

int ZephyxDataMgr::addGuideItem(const char* name) {
    const GuideItemType type = getGuideItemId(name);
    if (type == kGuideItemNone) return -1;
    return addGuideItem(type);
}

int ZephyxDataMgr::getGuideItemNum(GuideItemType type) const {
    return parseStock(entryOf(guideItems_, long(type)));
}

int ZephyxDataMgr::getGuideItemNum(const char* name) const {
    const GuideItemType type = getGuideItemId(name);
    // By name, -1 means no such guide item, while 0 means a known one with none in stock.
    if (type == kGuideItemNone) return -1;
    return getGuideItemNum(type);
}

int ZephyxDataMgr::delGuideItem(GuideItemType type) {
    if (!isGuideItemExist(type)) return 0;
    // Takes out the whole entry, not one piece: after a stock of 3, getGuideItemNum() gives 0.
    guideItems_->removeObjectForKey(long(type));
    // Used up at launch: written at once so a crash mid-run cannot hand the stock back.
    markChanged();
    SyncData();
    return 0;
}

int ZephyxDataMgr::buyGuideItem(const std::string& name) {
    // A name that is no guide item would be charged with nothing to add: refused as unknown.
    if (getGuideItemId(name) == kGuideItemNone) return -4;
    // Guide items have no upgrades here, so each piece is bought at the price of level 1.
    const int price = ItemConfMgr::instance()->getItemPrice(name, 1);
    return chargeAndApply(price, [&] { addGuideItem(name); });
}

// --- development aids -------------------------------------------------------------------

void ZephyxDataMgr::testJetItem() { addGuideItem(kGuideItemJet); }

void ZephyxDataMgr::dumpDataDict() const {
    // Guide items are listed one by one because their keys are integers; the normal items are
    // printed as one dictionary.
    if (guideItems_)
        for (long type : guideItems_->allIntKeys()) {
            log("key(%d)", static_cast<int>(type));
            log("%s", PropertyList::describe(guideItems_->objectForKey(type)).c_str());
        }
    log("normalItem");
    if (normalItems_) log("%s", PropertyList::describe(normalItems_).c_str());
}
