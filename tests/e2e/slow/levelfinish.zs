# Climb to level 2: the level-finish screen comes up over a greyed still of the run, the
# run waits under it; continue loads level 2's segments and brings the run back with the
# hero where he was and the music going on.
frames 1
wait 3
press onStartPressed
frames 2
expect scene GameScene
expect track BackGroundMusic.mp3
levelfinish watch
world autopilot on
wait 20
expect track BackGroundMusicLoop.mp3
expect music playing
# The level-up comes at a climb of 128000 points, some two minutes in (see
# world_levelup.zs); the level-finish screen waits for its button.
wait 180
expect scene LevelFinishScene
expect tag 3
expect levelfinish shown 2
levelfinish mark
screenshot levelfinish
# Held: nothing of the run moves while the screen is up.
wait 2
expect levelfinish shown 2
expect levelfinish held
press onContinuePressed
frames 2
expect scene GameScene
expect tag 1
expect levelfinish back 2
expect music playing
screenshot levelfinish_back
wait 3
expect level 2
expect world sound
levelfinish unwatch
