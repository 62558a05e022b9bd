# A run started at a chosen level, as a maintainer does to play one level on its own: it
# plays level 4 under level 4's scenery from the launch on; "start level 0" gives the next
# run back to the save's level.
frames 1
start level 4
wait 3
press onStartPressed
frames 2
expect scene GameScene
expect level 4
world autopilot on
wait 6
expect level 4
screenshot world_start_level4
world autopilot off
back
wait 0.5
press onHomePressed
wait 1
start level 0
press onStartPressed
frames 2
expect scene GameScene
expect level 1
