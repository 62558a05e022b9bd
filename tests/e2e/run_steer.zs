# Steering: tilting left and right moves the hero across the screen and wraps him round
# both edges; a touch near the centre stops him. (At this tilt he crosses about 500
# points a second, so each wait below is well clear of an edge.)
frames 1
wait 3
press onStartPressed
frames 2
expect scene GameScene
wait 3.5
mark hero
tilt -0.35
wait 0.2
expect hero left
screenshot steer_left
mark hero
wait 0.4
# Still tilted left, he has gone out at the left edge and come back in at the right.
expect hero right
screenshot steer_left_wrapped
mark hero
tilt 0.35
wait 0.4
# Tilted right he goes out at the right edge and comes back in at the left.
expect hero left
screenshot steer_right_wrapped
mark hero
wait 0.2
expect hero right
screenshot steer_right
tilt 0
tap 240 400
wait 0.3
mark hero
wait 0.3
expect hero still
# The launch is over by now: he is on his first jump.
wait 0.6
expect state 3
