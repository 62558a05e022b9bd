# Start-up: the welcome timeline plays and leads to the home screen on its own; the first
# start writes the first-start marker into the key-value store.
frames 1
expect scene WelcomeScene
expect scenes 1
expect kv bool isHaveSaveFileXml true
expect kv int HighestScore 0
screenshot welcome
wait 1
screenshot welcome_logo
wait 2
expect scene HomeScene
expect scenes 1
expect text label_highScore 0
expect music stopped
screenshot home
