# One screenshot of every store state, each checked for what it shows (run at several
# screen shapes by CTest): the fresh store, three gold-can upgrades and a logo upgrade
# paid from the balance, a bought jet booster, the save-star shop over a run, and its
# confirmation dialog.
frames 1
wait 3
press onStorePressed
frames 3
expect text labelCoin 10000
expect text labelVoltraTime 1
expect node voltraLevel hidden
screenshot 1_items_fresh
press onBuyVoltraPressed
wait 0.5
press onBuyVoltraPressed
wait 0.5
press onBuyVoltraPressed
wait 0.5
press onBuyLogoPressed
wait 0.5
expect itemlevel ItemVoltra 3
expect itemlevel ItemLogo 1
expect coins 8500
expect text labelCoin 8500
expect text labelVoltraPrice -
expect node voltraLevel visible
screenshot 2_items_bought
press onGuideItemPressed
frames 3
press onBuyJetPressed
wait 0.5
expect guidenum ItemJet 1
expect text lableJetNum 1
expect coins 8100
expect text labelCoin 8100
screenshot 3_boosters
press onStartPressed
frames 3
expect scene GameScene
wait 1
press onSavePressed
frames 3
expect scene BuySavestarScene
expect text label_totalCoins 8100
expect text label_totalSavestar 0
screenshot 4_shop_over_run
press onBuySavestar
frames 3
expect exists buyConfirmDlg
screenshot 5_confirm
