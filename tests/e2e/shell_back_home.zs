# The back key on the home screen asks "Quit?": cancel stays, a second back quits with the
# save written. Many backs in one frame close one thing only.
frames 1
wait 3
expect scene HomeScene
back
frames 1
expect exists quitConfirmDlg
screenshot quit_dialog
expect scene HomeScene
press btnCancel
frames 1
expect missing quitConfirmDlg
expect scene HomeScene
back
frames 1
expect exists quitConfirmDlg
# the keyboard reaches the dialog's buttons alone, starting on cancel
key down
frames 1
expect focus btnCancel
key left
frames 1
expect focus btnOk
key right
frames 1
expect focus btnCancel
key enter
frames 1
expect missing quitConfirmDlg
expect scene HomeScene
# five presses before one frame open the dialog once and do not quit
back 5
frames 1
expect exists quitConfirmDlg
expect scene HomeScene
back
frames 1
expect ending
