# A gamepad drives the menus and the run through SDL's own events (a virtual pad): the d-pad
# moves the focus, A presses, B goes back, Start pauses, and unplugging it mid-run pauses.
frames 1
wait 3.5
expect scene HomeScene
gamepad attach
frames 2
expect gamepads 1
# the first press shows the focus on start, the next moves it down to the settings
gamepad press dpdown
gamepad release dpdown
expect focus onStartPressed
gamepad press dpdown
gamepad release dpdown
expect focus onSysSetPressed
gamepad press a
gamepad release a
frames 2
expect scene SysSetScene
screenshot settings_pad
gamepad press b
gamepad release b
frames 2
expect scene HomeScene
expect focus onSysSetPressed
gamepad press dpup
gamepad release dpup
expect focus onStartPressed
gamepad press a
gamepad release a
frames 2
expect scene GameScene
expect focus none
wait 1
gamepad press start
gamepad release start
frames 2
expect scene PauseScene
expect focus onContinuePressed
gamepad press start
gamepad release start
frames 2
expect scene GameScene
# the stick steers without moving any focus in a run
gamepad axis leftx 0.9
wait 0.5
gamepad axis leftx 0
expect scene GameScene
gamepad detach
frames 2
expect gamepads 0
expect scene PauseScene
# plugged in again, it works at once
gamepad attach
frames 2
expect gamepads 1
gamepad press b
gamepad release b
frames 2
expect scene GameScene
