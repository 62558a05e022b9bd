#pragma once
// The kind of a one-run consumable; its stock lives in the save data under this number.
typedef int GuideItemType;
enum {
    kGuideItemNone = 0,       // the name is not a guide item
    kGuideItemJet = 1,        // "ItemJet"
    kGuideItemBigFuXing = 2,  // "ItemBigFuXing"
    kGuideItemBigCaiShen = 3, // "ItemBigCaiShen"
};
