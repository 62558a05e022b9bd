# Ten-digit coins and an eight-digit score shrink to fit their plates, clear of the pause
# button and the coin icon; the jet launch shows its own icon; the hero half out at the
# left edge shows his other half at the right edge.
frames 1
wait 3
press onStartPressed
frames 2
wait 1
hero coins 1000000000
hero score 12345678
hero buff 18
hero x 20
frames 1
screenshot hud_long_numbers
