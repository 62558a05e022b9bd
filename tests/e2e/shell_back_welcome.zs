# The back key on the welcome screen quits before the home screen is ever shown.
frames 1
expect scene WelcomeScene
back
frames 1
expect ending
