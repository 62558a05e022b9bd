/*
 * Makes the dialog by passing its class to the createDialog template.
 */
#include "shell/BuyFaildLackCoinDlg.h"

BuyFaildLackCoinDlg* BuyFaildLackCoinDlg::create() { return createDialog<BuyFaildLackCoinDlg>(); }
