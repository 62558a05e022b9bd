/*
 * Reads the quit dialog's file through readDialog, with an autoreleased loader registered for the
 * class name "QuitConfirmDlg".
 */
#include "shell/QuitConfirmDlgLoader.h"

#include "layout/SceneFileLoader.h"

using namespace engine;

QuitConfirmDlgLoader* QuitConfirmDlgLoader::loader() { return autoreleased(new QuitConfirmDlgLoader()); }

QuitConfirmDlg* QuitConfirmDlgLoader::load() {
    return SceneFileLoader::readDialog<QuitConfirmDlg>("ccb/ui-quit-confirm.ccbi", "QuitConfirmDlg", loader());
}
