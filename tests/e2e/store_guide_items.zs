# Every consumable bought in the boosters store: stock and balance shown at once, the
# balance carried across the tabs, and every purchase kept after a restart.
frames 1
wait 3
press onStorePressed
frames 3
press onGuideItemPressed
frames 3
expect text labelCoin 10000
expect text lableJetNum 0
expect text lableJetPrice 400
expect text labelBigFuXingNum 0
expect text labelBigFuXingPrice 400
expect text labelBigCaiShenNum 0
expect text labelBigCaiShenPrice 400
screenshot 1_fresh
press onBuyJetPressed
wait 0.5
press onBuyJetPressed
wait 0.5
expect text lableJetNum 2
expect text labelCoin 9200
press onBuyBigFuXingPressed
wait 0.5
press onBuyBigCaiShenPressed
wait 0.5
expect text labelBigFuXingNum 1
expect text labelBigCaiShenNum 1
expect text labelCoin 8400
expect coins 8400
screenshot 2_bought
press onNormalItemPressed
frames 3
expect text labelCoin 8400
press onGuideItemPressed
frames 3
expect text lableJetNum 2
data restart
expect guidenum ItemJet 2
expect guidenum ItemBigFuXing 1
expect guidenum ItemBigCaiShen 1
expect coins 8400
press onStartPressed
frames 3
expect scene GameScene
expect tag 1
