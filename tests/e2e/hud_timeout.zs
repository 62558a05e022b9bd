# Let the countdown run out: the hero leaves, the result screen replaces the run and shows
# the run's score and coins, and the balance rose by exactly the run's coins, once.
frames 1
wait 3
mark money
press onStartPressed
frames 2
wait 3.5
hero coins 35
hero die
wait 2
expect exists deathNode
# touches on empty screen areas are blocked, the pause button still works
tap 60 500
press onPausePressed
frames 2
expect scene PauseScene
press onContinuePressed
frames 2
expect scene GameScene
expect exists deathNode
wait 4.5
expect missing deathNode
expect scene GameScene
wait 2
expect scene GameOverScene
expect scenes 1
expect banked
expect text gained 35
screenshot hud_result
wait 3
expect banked
# the back key leads home, like the home button
back
frames 2
expect scene HomeScene
