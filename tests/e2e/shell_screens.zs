# One screenshot of every shell screen (run at several screen shapes by CTest).
frames 1
wait 1.2
screenshot 1_welcome
wait 2
expect scene HomeScene
screenshot 2_home
press onSysSetPressed
frames 3
screenshot 3_settings_from_home
press onClosePressed
frames 2
press onStartPressed
frames 2
wait 1
back
frames 3
expect scene PauseScene
screenshot 4_pause
press onSysSetPressed
frames 3
expect scene SysSetScene
screenshot 5_settings_from_pause
press onClosePressed
frames 2
press onHomePressed
frames 3
expect scene HomeScene
