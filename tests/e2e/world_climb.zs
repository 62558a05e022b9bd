# The world through level 1: a steering helper follows the items up while the segment log
# checks every frame that no segment is active twice, that at most four are active and that
# each new segment is stacked 100 to 150 points above the last; the segments come round
# (index 4 is followed by index 0) and the level stays 1 this low.
frames 1
wait 3
press onStartPressed
frames 2
expect scene GameScene
world log world_climb.txt
world autopilot on
wait 3
screenshot world_launch
wait 12
screenshot world_level1_climb
wait 20
expect climb 15000
expect level 1
expect world sound
dump world_climb
world autopilot off
world log stop
