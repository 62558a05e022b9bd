# Die with one save star and revive: the star is spent at once (in the save file too),
# the HUD follows, the prompt and its blocker go, and the run goes on past the time the
# old countdown would have ended it.
frames 1
wait 3
press onStartPressed
frames 2
expect scene GameScene
set savestars 1
expect text saves 1
wait 3.5
hero buff 11
frames 2
screenshot hud_buff_shield
hero die
wait 2
expect exists deathNode
expect text count 1
screenshot hud_prompt
# the prompt's own button (the HUD's shop button shares its selector name)
tap 240 320
frames 2
expect missing deathNode
expect data savestars 0
expect save playerTotalSavestars 0
expect text saves 0
expect state 2
# longer than the countdown: the revived run is still on
wait 6
expect scene GameScene
expect missing deathNode
# the next death shows a prompt with the new count
hero die
wait 2
expect exists deathNode
expect text count 0
