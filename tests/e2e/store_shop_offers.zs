# Every save-star offer bought through its confirm dialog, with a cancel, the lack-coin
# answer, exactly enough coins, the list scrolled to reach the last offer, and every
# purchase kept after a restart. Closing an answer returns to home.
frames 1
wait 3
press onBuySavestar
frames 3
expect text label_totalCoins 10000
expect text label_totalSavestar 0
screenshot 1_shop
# cancel leaves everything as it was
tap 327 442
frames 3
expect exists buyConfirmDlg
screenshot 2_confirm
tap 328 300
frames 3
expect missing buyConfirmDlg
expect scene BuySavestarScene
expect coins 10000
# the 1-star offer
tap 327 442
frames 3
tap 152 300
frames 3
expect exists buySuccDialog
expect text label_totalCoins 7000
expect text label_totalSavestar 1
screenshot 3_success
tap 240 300
frames 3
expect scene HomeScene
expect scenes 1
expect coins 7000
expect savestars 1
# the 5-star offer with too few coins
press onBuySavestar
frames 3
tap 327 292
frames 3
tap 152 300
frames 3
expect exists buyLackCoinDlg
screenshot 4_lack_coin
tap 240 300
frames 3
expect scene HomeScene
expect coins 7000
expect savestars 1
# the 5-star offer, then the 12-star one after scrolling the list up
data coins 40000
press onBuySavestar
frames 3
tap 327 292
frames 3
tap 152 300
frames 3
tap 240 300
frames 3
expect coins 28000
expect savestars 6
press onBuySavestar
frames 3
touch down 240 300
frames 2
touch move 240 340
frames 2
touch move 240 400
frames 2
touch up 240 400
wait 1.5
screenshot 5_scrolled
tap 327 172
frames 3
tap 152 300
frames 3
expect exists buySuccDialog
tap 240 300
frames 3
expect coins 3000
expect savestars 18
# exactly enough coins
press onBuySavestar
frames 3
tap 327 442
frames 3
tap 152 300
frames 3
expect exists buySuccDialog
tap 240 300
frames 3
expect coins 0
expect savestars 19
data restart
expect coins 0
expect savestars 19
