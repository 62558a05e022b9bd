#pragma once
// Told by an offer row when its buy button is pressed.
class BuySavestarItem;

class BuySavestarItemCallBack {
public:
    virtual ~BuySavestarItemCallBack() = default;
    virtual void onBuySavestar(BuySavestarItem* item) = 0;
};
