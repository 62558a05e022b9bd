# The game's side of the windowed journey (journey.sh drives the window from outside with
# xdotool). Each "log ready ..." line tells the driver the screen it waits for is up; each
# await checks that its input arrived and did what a player expects.
#
# A first start in a window shows how to play over home.
await 10 scene HelpScene
screenshot w01_first_start_help
log ready help
await 5 scene HomeScene
screenshot w02_home
locate onStorePressed
log ready home
# a click on the store button
await 5 scene Scene
screenshot w03_store
log ready store
# Escape: back home
await 5 scene HomeScene
log ready home-again
# Down shows the focus on start, Down again moves it to the settings
await 5 focus onSysSetPressed
screenshot w04_home_focus
log ready gear
# Enter
await 5 scene SysSetScene
screenshot w05_settings
# a gamepad plugged in now: down twice to "?", then A
gamepad attach
await 3 gamepads 1
gamepad press dpdown
gamepad release dpdown
gamepad press dpdown
gamepad release dpdown
await 2 focus onHelpPressed
gamepad press a
gamepad release a
await 5 scene HelpScene
screenshot w06_help
locate onClosePressed
log ready help-list
# the mouse wheel over the list
frames 30
screenshot w07_help_scrolled
log ready scrolled
gamepad press b
gamepad release b
await 5 scene SysSetScene
gamepad detach
await 3 gamepads 0
log ready settings
# Escape closes the settings; Up moves the focus back to start
await 5 scene HomeScene
await 5 focus onStartPressed
log ready start
# Enter starts a run
await 5 scene GameScene
wait 3.5
mark hero
log ready run
# the driver holds Right: Zephyx drifts right
await 5 hero right
mark hero
log ready steered-right
# and then the key where A sits: left
await 5 hero left
screenshot w08_run_steered
log ready steered-left
# Escape pauses
await 5 scene PauseScene
screenshot w09_pause
log ready pause
# Escape goes on
await 5 scene GameScene
hero die
await 15 scene GameOverScene
screenshot w10_game_over
log ready game-over
# Escape: home
await 5 scene HomeScene
log ready home-last
# Escape: "Quit?"
await 5 exists quitConfirmDlg
screenshot w11_quit
locate btnCancel
log ready quit
# a click on cancel stays
await 5 missing quitConfirmDlg
expect scene HomeScene
log ready stayed
# Escape twice: asked, then quit with the save written
await 5 ending
