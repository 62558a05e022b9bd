/*
 * Creates the lack-of-coins dialog through the one-button dialogs' shared createDialog template.
 */
#include "store/BuyFaildLackCoinDlg.h"

BuyFaildLackCoinDlg* BuyFaildLackCoinDlg::create() { return createDialog<BuyFaildLackCoinDlg>(); }
