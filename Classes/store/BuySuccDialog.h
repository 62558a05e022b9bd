#pragma once
// Tells the player a purchase succeeded; one ok button (tag 0).
#include "store/OkButtonDialog.h"

class BuySuccDialog : public OkButtonDialog {
public:
    static BuySuccDialog* create();
    const char* getClassName() const override { return "BuySuccDialog"; }

protected:
    friend class OkButtonDialog;   // createDialog constructs it
    BuySuccDialog() = default;
};
