# A size change refits the screen on show at once, and the screens under it: a dialog over
# home, the run and its HUD, the pause screen over the run, the level-finish screen over
# its still picture. Where bars show, a touch in them reaches nothing.
frames 1
wait 3
expect scene HomeScene
show dialog confirm
frames 2
resize 1080x2400
frames 2
screenshot 01_dialog_tall
expect onscreen BuyConfirmDlg/0
expect onscreen BuyConfirmDlg/1
resize 1280x720
frames 2
screenshot 02_dialog_landscape
expect onscreen BuyConfirmDlg/0
tap node BuyConfirmDlg/1
frames 2
expect missing BuyConfirmDlg
expect onscreen label_highScore
expect onscreen onStorePressed
expect onscreen onBuySavestar
resize 480x800
frames 2
screenshot 03_home_again
expect onscreen onSysSetPressed
tap node onStartPressed
wait 3
expect scene GameScene
resize 1080x2400
frames 2
screenshot 04_run_tall
expect onscreen onPausePressed
expect onscreen onSavePressed
resize 1280x720
frames 2
screenshot 05_run_landscape
expect onscreen onPausePressed
# a touch in the left bar steers nobody; one left of the middle of the picture does
expect steer still
tap pixel 20 360
expect steer still
tap pixel 420 360
expect steer left
tap node onPausePressed
frames 2
expect scene PauseScene
resize 768x1024
frames 2
screenshot 06_pause_tablet
expect onscreen onContinuePressed
expect onscreen onHomePressed
tap node onContinuePressed
frames 2
expect scene GameScene
expect onscreen onPausePressed
levelfinish soon
wait 1
expect scene LevelFinishScene
resize 1080x1920
frames 2
screenshot 07_levelfinish_resized
expect onscreen onContinuePressed
tap node onContinuePressed
wait 1
expect scene GameScene
# a surface of one pixel draws without a fault, and the game comes back from it whole
resize 1x1
frames 2
screenshot 08_one_pixel
resize 480x800
frames 2
screenshot 09_run_again
expect onscreen onPausePressed
expect onscreen onSavePressed
