# From the welcome screen to a run, as a player gets there.
frames 1
wait 3
press onStartPressed
frames 5
expect scene GameScene
