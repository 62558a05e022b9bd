#pragma once
// Everything the player keeps between runs: coins, save stars, best score, player level,
// owned item levels and guide-item stocks. Stored in "zephyx_data.plist" in the writable
// directory; the whole file is rewritten when data changes (coins, save stars, best score
// and purchases at once, the rest at the next 5-second check, or on flushIfPending()).
#include <functional>
#include <string>
#include "config/GuideItemType.h"

#include "config/ZephyxDataTick.h"
#include "engine/base/Dictionary.h"
#include "engine/base/RefPtr.h"

class ZephyxDataMgr {
public:
    static constexpr const char* kSaveFileName = "zephyx_data.plist";
    static constexpr int kStartMoney = 10000;
    static constexpr int kStartSavestars = 0;
    static constexpr int kStartHighScore = 0;
    static constexpr int kStartPlayerLevel = 1;
    static constexpr float kSyncInterval = 5.0f;
    // A save larger than this (the game's own stay under a few kilobytes) is kept aside
    // unread and the player starts afresh.
    static constexpr long long kMaxSaveBytes = 1024 * 1024;

    static ZephyxDataMgr* instance();
    // Drops the singleton (and its save timer) so the next instance() loads afresh.
    static void destroyInstanceForTests();

    // --- life cycle and persistence ---------------------------------------------------
    int init();
    int loadData();
    int saveData();          // 0 written, -1 the write failed (the data stays pending)
    int SyncData();          // writes when a change is pending
    int beginSyncData();
    // For the shell on going to the background and on quitting: writes a pending change.
    int flushIfPending() { return SyncData(); }
    bool isDataChanged() const { return dataChanged_; }
    // Why the last write did not reach the disk (an errno: ENOSPC, EROFS...), 0 when it
    // did. A failed write stays pending and the periodic check retries it.
    int getSaveError() const { return saveError_; }
    std::string getSaveFilePath() const;

    // --- coins, save stars, scores -------------------------------------------------------
    int getMoneyNum() const { return playerMoney_; }
    int addMoney(int n);     // -1 and no change when n <= 0
    int subMoney(int n);     // -1 and no change when n <= 0; callers check the balance
    int getSavestarNum() const { return totalSavestars_; }
    int addSavestar(int n);  // the new count
    int subSavestar(int n);  // the new count, never below 0
    // Buys n save stars for price coins, the charge and the stars in one write. Codes as
    // for upgradeNormalItem (-4 for n or price not above 0).
    int buySavestar(int n, int price);
    int getHighScore() const { return highScore_; }
    int setHighScore(int score);
    int getPlayerLevel() const { return playerLevel_; }
    int setPlayerLevel(int level);   // written by the next periodic check

    // --- normal items (permanent upgrades, by item name) -----------------------------
    bool isItemExist(const std::string& name) const;
    int getItemLevel(const std::string& name) const;   // 0 when not owned
    int addItem(const std::string& name, int level);
    int setItemLevel(const std::string& name, int level);   // existing entries only
    int removeItem(const std::string& name);
    // 0 upgraded; -4 no next level or unknown item; -1 no coins; -2 too few coins;
    // -3 the charge was refused. The charge and the new level are written together.
    int upgradeNormalItem(const std::string& name);
    engine::Dictionary* getItemDict() const { return normalItems_.get(); }

    // --- guide items (one-run consumables, by GuideItemType) --------------------------
    GuideItemType getGuideItemId(const char* name) const;
    GuideItemType getGuideItemId(const std::string& name) const { return getGuideItemId(name.c_str()); }
    const char* getGuideItemName(GuideItemType type) const;   // nullptr for other values
    bool isGuideItemExist(GuideItemType type) const;
    bool isGuideItemExist(const char* name) const;
    bool isGuideItemExist(const std::string& name) const { return isGuideItemExist(name.c_str()); }
    int addGuideItem(GuideItemType type);
    int addGuideItem(const char* name);   // -1 for a name that is no guide item
    int addGuideItem(const std::string& name) { return addGuideItem(name.c_str()); }
    int getGuideItemNum(GuideItemType type) const;
    int getGuideItemNum(const char* name) const;   // -1 for a name that is no guide item
    int getGuideItemNum(const std::string& name) const { return getGuideItemNum(name.c_str()); }
    int delGuideItem(GuideItemType type);   // uses up the whole stock, written at once
    // Codes as for upgradeNormalItem; the charge and the new stock are written together.
    int buyGuideItem(const std::string& name);
    engine::Dictionary* getGuildeItemDict() const { return guideItems_.get(); }

    // --- development aids ---------------------------------------------------------------
    void testJetItem();
    void dumpDataDict() const;

private:
    ZephyxDataMgr() = default;
    ~ZephyxDataMgr();
    void setStartValues();
    void markChanged() { dataChanged_ = true; }
    void replaceDicts(engine::Dictionary* guideItems, engine::Dictionary* normalItems);
    int checkPrice(int price) const;   // the purchase codes before charging
    // Checks and charges the price, then applies the purchase; both reach the file in one
    // write, so a crash can never keep the charge and lose what it bought.
    int chargeAndApply(int price, const std::function<void()>& apply);
    int parseStock(engine::Dictionary* entry) const;
    // Keeps a copy of an unreadable save aside (".unreadable", numbered when taken) so
    // nothing of it is lost; the copy's name, or "" when that failed.
    static std::string keepAside(const std::string& path);

    static ZephyxDataMgr* ms_instance;

    engine::RefPtr<engine::Dictionary> guideItems_;
    engine::RefPtr<engine::Dictionary> normalItems_;
    int playerMoney_ = 0;
    int totalSavestars_ = 0;
    int highScore_ = 0;
    int playerLevel_ = 0;
    bool dataChanged_ = false;

    int saveError_ = 0;
    int syncHeld_ = 0;   // > 0 while a purchase groups its charge and effect into one write
    engine::RefPtr<ZephyxDataTick> tick_;
};
