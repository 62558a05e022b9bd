# Every home button by its selector: settings and the save-star shop are pushed over home
# and close back to it; start replaces home with a run (tag 1).
frames 1
wait 3
expect scene HomeScene
press onSysSetPressed
frames 2
expect scene SysSetScene
expect scenes 2
press onClosePressed
frames 2
expect scene HomeScene
expect scenes 1
press onStartPressed
frames 2
expect scene GameScene
expect tag 1
expect scenes 1
screenshot run_started
