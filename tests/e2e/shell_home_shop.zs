# The save-star button pushes the shop over home; background and foreground change
# nothing there.
frames 1
wait 3
press onBuySavestar
frames 3
expect scene BuySavestarScene
expect scenes 2
background
frames 2
foreground
frames 2
expect scene BuySavestarScene
expect scenes 2
