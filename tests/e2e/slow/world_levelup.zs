# A long climb to the second level (some two minutes of play). The level is read off the
# lowest background picture across the window's top edge; pictures overlap by 224 points, so
# the first picture of level 2 is read only once picture 2's top has gone below the edge:
# 1600 picture points, that is 128000 points of climb, into the run.
frames 1
wait 3
press onStartPressed
frames 2
expect scene GameScene
world log world_levelup.txt
world autopilot on
wait 90
expect level 1
expect world sound
wait 60
expect levelup 2 128000 40
screenshot world_levelup
