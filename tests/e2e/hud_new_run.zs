# A run that does not beat the best keeps it; ok starts a new run at once, tagged 1, which
# is paused by going to the background and back.
frames 1
wait 3
set highscore 999999
press onStartPressed
frames 2
wait 3.5
hero die
wait 8
expect scene GameOverScene
expect text best 999999
expect node newBest hidden
expect save highScore 999999
press onOkPressed
frames 2
expect scene GameScene
expect tag 1
expect scenes 1
expect text score 0
expect text coins 0
wait 1
background
frames 2
foreground
frames 2
expect scene PauseScene
expect tag 2
press onContinuePressed
frames 2
expect scene GameScene
