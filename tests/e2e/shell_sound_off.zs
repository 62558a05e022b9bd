# Sound effects and music switched off in the settings: the run that follows plays no
# pick-up or hit sound and keeps its music paused.
frames 1
wait 3
press onSysSetPressed
frames 2
tap 335 485
frames 2
tap 335 395
frames 2
expect setting backMusic off
expect setting music off
press onClosePressed
frames 2
press onStartPressed
frames 2
expect scene GameScene
audio clear
wait 4.5
expect scene GameScene
expect effects 0
expect music silent
screenshot run_silent
