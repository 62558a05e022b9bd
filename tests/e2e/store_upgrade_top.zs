# Upgrading the gold can to its top level through the real buy button: the balance falls
# by exactly 300, 400 and 500, the bar and labels follow, a fourth press changes nothing,
# and a restart finds the level and the balance kept.
frames 1
wait 3
press onStorePressed
frames 3
expect text labelCoin 10000
expect text labelVoltraTime 1
expect text labelVoltraPrice 300
expect node voltraLevel hidden
screenshot 1_fresh
tap 400 596
wait 0.5
expect coins 9700
expect text labelCoin 9700
expect text labelVoltraTime 2
expect text labelVoltraPrice 400
expect node voltraLevel visible
tap 400 596
wait 0.5
expect text labelCoin 9300
expect text labelVoltraPrice 500
tap 400 596
wait 0.5
expect coins 8800
expect text labelCoin 8800
expect itemlevel ItemVoltra 3
expect text labelVoltraPrice -
expect text labelVoltraTime 3
screenshot 2_gold_can_top
# the top level: nothing more to buy
tap 400 596
wait 0.5
expect coins 8800
expect itemlevel ItemVoltra 3
# every other row is untouched
expect text labelSilverVoltraPrice 300
expect text labelCaiShenPrice 300
data restart
expect coins 8800
expect itemlevel ItemVoltra 3
