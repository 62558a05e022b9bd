# The back key on the home screen quits the game.
frames 1
wait 3
expect scene HomeScene
back
frames 1
expect ending
