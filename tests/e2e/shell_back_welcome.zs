# The back key on the welcome screen asks "Quit?"; a second back quits before the home screen
# is ever shown.
frames 1
expect scene WelcomeScene
back
frames 1
expect exists quitConfirmDlg
expect scene WelcomeScene
back
frames 1
expect ending
