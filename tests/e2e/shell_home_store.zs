# The store button replaces home with a plain scene holding the item store; background and
# foreground change nothing there, and the back key leads home again (where it asks first).
frames 1
wait 3
press onStorePressed
frames 3
expect scene Scene
expect scenes 1
background
frames 2
foreground
frames 2
expect scene Scene
expect scenes 1
back
frames 2
expect scene HomeScene
expect scenes 1
back
frames 1
expect exists quitConfirmDlg
back
frames 1
expect ending
