# Coins and red envelopes in a run: worth, sound, sparkle, the new jump; then the
# double-score buff from CaiShen with its icon and flash, and the red bomb's reduced worth.
# The segments' own items are hidden before each placed item, so only that one is met.
frames 1
wait 3
press onStartPressed
frames 2
expect scene GameScene
expect state 1
item clear
wait 3.1
expect state 2
item clear
wait 2.6
expect state 3
item clear
# Items met just before the clear still sparkle for their 0.3 s; let those finish first.
wait 0.4
expect sparkles 0
expect state 3
sounds clear
item place item_coin_4.ccbi 0 0
frames 2
expect gained 10
expect sound CoinPickUp.mp3
expect sparkles 1
expect state 3
wait 0.4
expect sparkles 0
item clear
item place item_hongbao.ccbi 0 0
frames 2
expect gained 5
expect sound hongbao.mp3
item clear
item place item_caishen.ccbi 0 0
frames 2
expect buff 2 on
expect icon 2 visible
expect sound caishen.mp3
item clear
item place item_coin_4.ccbi 0 0
frames 2
expect gained 20
expect mask double visible
screenshot items_buff_double_score
wait 1.2
expect mask double hidden
item clear
item place item_redbomb.ccbi 0 0
frames 2
expect buff 2 off
expect icon 2 hidden
expect buff 8 on
expect icon 6 visible
item clear
item place item_coin_4.ccbi 0 0
frames 2
expect gained 7
screenshot items_buff_red_bomb
