/*
 * Creates the purchase-succeeded dialog through the one-button dialogs' shared createDialog
 * template.
 */
#include "store/BuySuccDialog.h"

BuySuccDialog* BuySuccDialog::create() { return createDialog<BuySuccDialog>(); }
