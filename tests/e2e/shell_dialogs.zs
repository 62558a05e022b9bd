# The purchase dialogs over the home screen: the screen below never reacts while one is
# shown, touches beside the buttons are swallowed, and each button closes its dialog.
frames 1
wait 3
expect scene HomeScene
show dialog confirm
frames 2
expect exists BuyConfirmDlg
screenshot dialog_confirm
# the home screen's start button lies under the dialog's backdrop
tap 240 214
frames 3
expect scene HomeScene
expect exists BuyConfirmDlg
# cancel (right button) closes it
tap 328 300
frames 2
expect missing BuyConfirmDlg
show dialog lack
frames 2
screenshot dialog_lack_coin
tap 240 300
frames 2
expect missing BuyFaildLackCoinDlg
show dialog succ
frames 2
screenshot dialog_success
# press and drag off the button: nothing happens
touch down 240 300
frames 1
touch move 240 600
frames 1
touch up 240 600
frames 2
expect exists BuySuccDialog
tap 240 300
frames 2
expect missing BuySuccDialog
expect scene HomeScene
