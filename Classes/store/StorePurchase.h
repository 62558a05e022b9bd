#pragma once
// The stores' purchases. ZephyxDataMgr charges and writes the save file; when that write
// does not reach the disk, the purchase is undone in memory, so the screen never shows a
// purchase that a restart would not find.
#include <string>

class StorePurchase {
public:
    static constexpr int kNotSaved = -5;   // paid for, but could not be saved: undone

    // ZephyxDataMgr's result codes (0 bought; -1, -2 too few coins; -3 refused; -4 no such
    // level or item), or kNotSaved.
    static int upgradeNormalItem(const std::string& itemName);
    static int buyGuideItem(const std::string& itemName);
    static int buySavestar(int num, int price);
};
