# The two switches of the settings screen: each press flips its setting and shows the
# other button of its pair; the changes hold in memory for the rest of the process.
frames 1
wait 3
press onSysSetPressed
frames 2
expect setting backMusic on
expect setting music on
expect node btn_backMusicOn visible
expect node btn_backMusicOff hidden
expect node btn_musicOn visible
expect node btn_musicOff hidden
screenshot settings_on
# music switch (top row), then the sound-effect switch (bottom row)
tap 335 485
frames 2
expect setting backMusic off
expect node btn_backMusicOn hidden
expect node btn_backMusicOff visible
tap 335 395
frames 2
expect setting music off
expect node btn_musicOn hidden
expect node btn_musicOff visible
screenshot settings_off
# "?" opens how to play, and back returns to the settings
press onHelpPressed
frames 2
expect scene HelpScene
expect scenes 3
back
frames 2
expect scene SysSetScene
press onClosePressed
frames 2
expect scene HomeScene
# reopened, the screen shows what was set
press onSysSetPressed
frames 2
expect node btn_backMusicOff visible
expect node btn_musicOff visible
tap 335 485
frames 2
expect setting backMusic on
expect node btn_backMusicOn visible
