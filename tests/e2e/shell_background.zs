# Going to the background and back on screens other than a run changes nothing.
frames 1
background
frames 2
foreground
frames 2
expect scene WelcomeScene
wait 3
expect scene HomeScene
background
frames 2
foreground
frames 2
expect scene HomeScene
expect scenes 1
press onSysSetPressed
frames 2
background
frames 2
foreground
frames 2
expect scene SysSetScene
expect scenes 2
# back closes the settings screen, like its close button
back
frames 2
expect scene HomeScene
expect scenes 1
