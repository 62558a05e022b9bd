# Beat the best score: the result screen shows it as the new best, the save file holds it
# at once, and the home screen shows it too.
frames 1
wait 3
set highscore 1000
press onStartPressed
frames 2
wait 3.5
hero score 1200
hero die
wait 8
expect scene GameOverScene
expect data highscore 1200
expect save highScore 1200
expect text best 1200
expect node newBest visible
screenshot hud_result_newbest
press onHomePressed
frames 2
expect scene HomeScene
expect text label_highScore 1200
