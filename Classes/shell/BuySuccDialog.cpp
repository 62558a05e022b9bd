/*
 * Makes the purchase-succeeded dialog through the createDialog template, adding no setup.
 */
#include "shell/BuySuccDialog.h"

BuySuccDialog* BuySuccDialog::create() { return createDialog<BuySuccDialog>(); }
