#pragma once
// Tells the player a purchase failed for lack of coins; one ok button (tag 0).
#include "store/OkButtonDialog.h"

class BuyFaildLackCoinDlg : public OkButtonDialog {
public:
    static BuyFaildLackCoinDlg* create();
    const char* getClassName() const override { return "BuyFaildLackCoinDlg"; }

protected:
    friend class OkButtonDialog;   // createDialog constructs it
    BuyFaildLackCoinDlg() = default;
};
