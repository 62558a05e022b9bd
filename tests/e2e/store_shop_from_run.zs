# The shop opened from a run's HUD returns to the same run; its return button pops it.
frames 1
wait 3
press onStartPressed
frames 3
expect scene GameScene
wait 1
press onSavePressed
frames 3
expect scene BuySavestarScene
expect scenes 2
screenshot shop_over_run
press onReturn
frames 3
expect scene GameScene
expect tag 1
expect scenes 1
