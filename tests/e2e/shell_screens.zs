# One screenshot of every shell screen (run at several screen shapes by CTest).
frames 1
wait 1.2
screenshot 1_welcome
wait 2
expect scene HomeScene
screenshot 2_home
show dialog confirm
frames 2
screenshot 2a_dialog_confirm
show dialog lack
frames 2
screenshot 2b_dialog_lack_coin
show dialog succ
frames 2
screenshot 2c_dialog_success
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
