# Die with no save star: the revive button opens the save-star shop; coming back without
# buying shows 0 and starts the countdown again; buying one and coming back revives.
frames 1
wait 3
press onStartPressed
frames 2
wait 3.5
hero die
wait 2
expect text count 0
wait 3
tap 240 320
frames 2
expect scene BuySavestarScene
expect scenes 2
press onReturn
frames 2
expect scene GameScene
expect exists deathNode
expect text count 0
# the countdown started again: 3 s later the prompt is still up
wait 3
expect exists deathNode
tap 240 320
frames 2
expect scene BuySavestarScene
set savestars 2
press onReturn
frames 2
expect scene GameScene
expect text count 2
expect text saves 2
tap 240 320
frames 2
expect missing deathNode
expect data savestars 1
expect save playerTotalSavestars 1
expect state 2
