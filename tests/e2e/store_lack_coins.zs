# Too few coins: an upgrade and a booster change nothing, and the shop answers with the
# not-enough-coins dialog, after which it closes with nothing changed.
frames 1
wait 3
data coins 299
press onStorePressed
frames 3
expect text labelCoin 299
press onBuyVoltraPressed
wait 0.5
press onBuyYueLaoPressed
wait 0.5
expect coins 299
expect itemlevel ItemVoltra 0
expect itemlevel ItemYueLao 0
expect text labelVoltraPrice 300
expect node voltraLevel hidden
data coins 399
press onGuideItemPressed
frames 3
expect text labelCoin 399
press onBuyJetPressed
wait 0.5
press onBuyBigCaiShenPressed
wait 0.5
expect coins 399
expect guidenum ItemJet 0
expect text lableJetNum 0
expect text labelBigCaiShenNum 0
