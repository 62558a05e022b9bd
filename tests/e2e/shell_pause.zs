# The pause screen over a run: back key and foreground push it once; settings open from it
# and return to it with the run still below; continue returns to the run; home discards it.
frames 1
wait 3
press onStartPressed
frames 2
expect scene GameScene
wait 1
back
frames 2
expect scene PauseScene
expect tag 2
expect scenes 2
expect music silent
screenshot pause
# back on the pause screen goes on with the run, and pauses it again
back
frames 2
expect scene GameScene
expect scenes 1
back
frames 2
expect scene PauseScene
expect scenes 2
press onSysSetPressed
frames 2
expect scene SysSetScene
expect scenes 3
press onClosePressed
frames 2
expect scene PauseScene
expect scenes 2
press onContinuePressed
frames 2
expect scene GameScene
expect tag 1
expect scenes 1
# background and back during the run: paused once, never twice
background
frames 2
foreground
frames 2
expect scene PauseScene
expect tag 2
background
frames 2
foreground
frames 2
expect scene PauseScene
expect scenes 2
press onHomePressed
frames 3
expect scene HomeScene
expect scenes 1
