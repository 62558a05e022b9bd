#pragma once
// One save-star offer: the picture (a sprite-frame name), the price in coins and the
// number of save stars it gives.
#include <string>

struct BuySavestarItemData {
    std::string picName;
    float price = 0;
    int num = 0;
};
