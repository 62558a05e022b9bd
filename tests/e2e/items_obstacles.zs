# Obstacles in a run: a rising hero passes through a spring bed; landing on it throws him
# up with its sound. Landing on a keyboard breaks it with its sound; a desk knocks.
frames 1
wait 3
press onStartPressed
frames 2
expect scene GameScene
item clear
wait 3.1
item clear
wait 2.6
expect state 3
item clear
sounds clear
item place obstacle_springbed.ccbi 0 0
frames 2
expect state 3
expect nosound springbed.mp3
item clear
wait 0.9
expect state 4
item clear
item place obstacle_springbed.ccbi 0 0
frames 2
expect state 3
expect sound springbed.mp3
screenshot items_obstacle_springbed
item clear
wait 0.6
item clear
wait 0.7
expect state 4
item clear
item place obstacle_keyboard.ccbi 0 0
frames 2
expect state 3
expect sound keyboard.mp3
screenshot items_obstacle_keyboard
