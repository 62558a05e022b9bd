# Steering: tilting left and right moves the hero across the screen and wraps him round
# the edges; a touch near the centre stops him.
frames 1
wait 3
press onStartPressed
frames 2
expect scene GameScene
wait 3.5
tilt -0.35
wait 0.4
screenshot steer_left
wait 1.0
screenshot steer_left_wrapped
tilt 0.35
wait 0.7
screenshot steer_right
tilt 0
tap 240 400
wait 0.3
expect state 3
