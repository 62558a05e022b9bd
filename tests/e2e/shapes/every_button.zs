# Every button of every screen, tapped where the screen draws it (taken from the scene
# graph, never a fixed point), after checking it is drawn whole on the screen. CTest runs
# this at five shapes: 480x800, 1080x1920, 1080x2400, 768x1024 and 1280x720.
frames 1
wait 1
screenshot 01_welcome
wait 2.5
expect scene HomeScene
screenshot 02_home
expect onscreen label_highScore
expect onscreen onStartPressed
expect onscreen onStorePressed
expect onscreen onSysSetPressed
expect onscreen onBuySavestar
# --- settings from home: both switches, help, close ---------------------------------
tap node onSysSetPressed
frames 3
expect scene SysSetScene
screenshot 03_settings
expect onscreen btn_backMusicOn
expect onscreen btn_musicOn
expect onscreen onHelpPressed
expect onscreen onClosePressed
tap node btn_backMusicOn
frames 2
expect setting backMusic off
tap node btn_backMusicOff
frames 2
expect setting backMusic on
tap node btn_musicOn
frames 2
expect setting music off
tap node btn_musicOff
frames 2
expect setting music on
tap node onHelpPressed
frames 2
expect scene HelpScene
screenshot 03a_help
expect onscreen onClosePressed
tap node onClosePressed
frames 2
expect scene SysSetScene
tap node onClosePressed
frames 2
expect scene HomeScene
# --- the save-star shop: an offer, its confirm dialog (cancel, then ok), the answers ---
tap node onBuySavestar
frames 3
expect scene BuySavestarScene
screenshot 04_shop
expect onscreen btnReturn
expect onscreen btnBySavestar#1
expect onscreen btnBySavestar#2
expect onscreen label_totalCoins
tap node btnBySavestar#1
frames 3
expect exists buyConfirmDlg
screenshot 05_confirm
expect onscreen buyConfirmDlg/0
expect onscreen buyConfirmDlg/1
tap node buyConfirmDlg/1
frames 3
expect missing buyConfirmDlg
expect coins 10000
tap node btnBySavestar#1
frames 3
tap node buyConfirmDlg/0
frames 3
expect exists buySuccDialog
expect savestars 1
screenshot 06_success
expect onscreen buySuccDialog/0
tap node buySuccDialog/0
frames 3
expect scene HomeScene
tap node onBuySavestar
frames 3
tap node btnBySavestar#2
frames 3
tap node buyConfirmDlg/0
frames 3
expect exists buyLackCoinDlg
screenshot 07_lack_coin
expect onscreen buyLackCoinDlg/0
tap node buyLackCoinDlg/0
frames 3
expect scene HomeScene
tap node onBuySavestar
frames 3
# the last offer shows half under the list's lower edge: its visible half takes the tap
tap node btnBySavestar#3
frames 3
expect exists buyConfirmDlg
tap node buyConfirmDlg/1
frames 3
expect missing buyConfirmDlg
tap node btnReturn
frames 3
expect scene HomeScene
# --- the item stores: every buy button, the switch between them, start ---------------
set money 200000
tap node onStorePressed
frames 3
expect scene Scene
screenshot 08_store_normal
expect onscreen onHomePressed
expect onscreen onGuideItemPressed
expect onscreen onStartPressed
expect onscreen labelCoin
expect onscreen onBuyVoltraPressed
expect onscreen onBuySilverVoltraPressed
expect onscreen onBuyLogoPressed
expect onscreen onBuyYueLaoPressed
expect onscreen onBuyFuXingPressed
expect onscreen onBuyCaiShenPressed
tap node onBuyVoltraPressed
wait 1
tap node onBuySilverVoltraPressed
wait 1
tap node onBuyLogoPressed
wait 1
tap node onBuyYueLaoPressed
wait 1
tap node onBuyFuXingPressed
wait 1
tap node onBuyCaiShenPressed
wait 1
expect itemlevel ItemVoltra 1
expect itemlevel ItemSilverVoltra 1
expect itemlevel ItemLogo 1
expect itemlevel ItemYueLao 1
expect itemlevel ItemFuXing 1
expect itemlevel ItemCaiShen 1
tap node onGuideItemPressed
frames 3
screenshot 09_store_guide
expect onscreen onHomePressed
expect onscreen onNormalItemPressed
expect onscreen onStartPressed
expect onscreen onBuyJetPressed
expect onscreen onBuyBigFuXingPressed
expect onscreen onBuyBigCaiShenPressed
tap node onBuyJetPressed
wait 1
tap node onBuyBigFuXingPressed
wait 1
tap node onBuyBigCaiShenPressed
wait 1
expect guidenum ItemJet 1
expect guidenum ItemBigFuXing 1
expect guidenum ItemBigCaiShen 1
# each store's home button leads home; back in, the run starts from the store
tap node onHomePressed
frames 3
expect scene HomeScene
tap node onStorePressed
frames 3
tap node onGuideItemPressed
frames 3
tap node onHomePressed
frames 3
expect scene HomeScene
tap node onStorePressed
frames 3
tap node onGuideItemPressed
frames 3
tap node onNormalItemPressed
frames 3
expect onscreen onGuideItemPressed
tap node onStartPressed
frames 3
expect scene GameScene
# --- the run: HUD, pause and its settings, the shop from the run ---------------------
wait 4
screenshot 10_run
expect onscreen onPausePressed
expect onscreen onSavePressed
tap node onPausePressed
frames 3
expect scene PauseScene
screenshot 11_pause
expect onscreen onContinuePressed
expect onscreen onHomePressed
expect onscreen onSysSetPressed
tap node onSysSetPressed
frames 3
expect scene SysSetScene
screenshot 12_settings_from_pause
expect onscreen onClosePressed
tap node onClosePressed
frames 3
expect scene PauseScene
tap node onContinuePressed
frames 3
expect scene GameScene
tap node onSavePressed
frames 3
expect scene BuySavestarScene
expect onscreen btnReturn
tap node btnReturn
frames 3
expect scene GameScene
# --- a level finished: continue brings the run back ----------------------------------
levelfinish soon
wait 1
expect scene LevelFinishScene
screenshot 13_levelfinish
expect onscreen onContinuePressed
tap node onContinuePressed
wait 1
expect scene GameScene
# --- death: the revive prompt spends the star bought above; then the game over ------
hero die
wait 2
expect exists deathNode
screenshot 14_revive
# the prompt's own button (the HUD's shop button shares its selector name)
expect onscreen deathNode/onSavePressed
tap node deathNode/onSavePressed
frames 2
expect missing deathNode
expect savestars 0
hero die
wait 8
expect scene GameOverScene
screenshot 15_game_over
expect onscreen onOkPressed
expect onscreen onHomePressed
# share (the third button, under the panel) has no action: the result screen stays
expect onscreen GameOverLayer/MenuItemImage#3
tap node GameOverLayer/MenuItemImage#3
frames 3
expect scene GameOverScene
tap node onOkPressed
frames 3
expect scene GameScene
hero die
wait 8
expect scene GameOverScene
tap node onHomePressed
frames 3
expect scene HomeScene
