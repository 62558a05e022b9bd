# Two quick taps on one buy button buy once, in both stores; a later tap buys again.
frames 1
wait 3
press onStorePressed
frames 3
tap 400 508
frames 6
tap 400 508
frames 2
expect coins 9700
expect itemlevel ItemSilverVoltra 1
wait 0.5
tap 400 508
wait 0.5
expect coins 9300
expect itemlevel ItemSilverVoltra 2
press onGuideItemPressed
frames 3
tap 398 546
frames 6
tap 398 546
frames 2
expect coins 8900
expect guidenum ItemJet 1
expect text lableJetNum 1
