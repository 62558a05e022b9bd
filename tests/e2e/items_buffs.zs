# The look of every buff in a run, one after another (each new buff ends the one before):
# its HUD icon, its mask, the shrink; documents clear the umbrella before they stick;
# screenshots of each.
frames 1
wait 3
press onStartPressed
frames 2
expect scene GameScene
item clear
wait 3.1
expect state 2
expect mask shield visible
screenshot items_look_launch_shield
item clear
wait 2.6
expect state 3
expect mask shield hidden
item clear
item place item_fuxing.ccbi 0 0
frames 2
expect buff 3 on
expect icon 3 visible
expect mask shield visible
screenshot items_look_fuxing_shield
item clear
item place item_yuelao.ccbi 0 0
frames 2
expect buff 3 off
expect mask shield hidden
expect buff 1 on
expect icon 1 visible
expect mask yuelao visible
screenshot items_look_yuelao
item clear
item place item_garbagefood.ccbi 0 0
frames 2
expect buff 1 off
expect mask yuelao hidden
expect buff 7 on
expect icon 5 visible
screenshot items_look_shrink
item clear
item place item_umbrella.ccbi 0 0
frames 2
expect buff 7 off
expect buff 6 on
expect icon 4 visible
item clear
wait 1.4
expect state 4
screenshot items_look_umbrella
item clear
item place obstacle_documents.ccbi 0 0
frames 2
expect buff 6 off
expect buff 5 off
item clear
item place item_coin_1.ccbi 0 0
frames 2
item clear
item place obstacle_documents.ccbi 0 0
frames 2
expect buff 5 on
expect icon 4 hidden
expect sound documents.mp3
item clear
wait 0.3
screenshot items_look_documents
item clear
item place item_caishen.ccbi 0 0
frames 2
expect buff 5 off
expect buff 2 on
item clear
item place item_coin_1.ccbi 0 0
frames 2
screenshot items_look_double_score
item clear
item place item_redbomb.ccbi 0 0
frames 2
expect icon 6 visible
screenshot items_look_red_bomb
