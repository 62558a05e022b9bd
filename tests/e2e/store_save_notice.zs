# A disk that takes no writes, in both stores and the save-star shop: a purchase that
# cannot be saved is undone and the notice at the top of the screen says why; a store
# opened while writes fail says so at once; once the disk takes writes again, the next
# periodic save gets through and the notice says that too. CTest runs this at 480x800,
# 1080x2400 and 1280x720.
frames 1
wait 3
tap node onStorePressed
frames 3
expect node saveNotice hidden
data disk full
tap node onBuyVoltraPressed
wait 1
expect itemlevel ItemVoltra 0
expect coins 10000
expect text labelCoin 10000
expect node saveNotice visible
expect text saveNoticeTitle "Progress can't be saved:"
expect text saveNoticeReason "the disk is full or read-only"
expect onscreen saveNoticePlate
screenshot 1_store_disk_full
# the notice goes after a while, and comes back at the next purchase that is undone
wait 6
expect node saveNotice hidden
wait 0.5
tap node onBuyLogoPressed
wait 1
expect node saveNotice visible
expect itemlevel ItemLogo 0
# the boosters' store, opened while writes fail
tap node onGuideItemPressed
frames 20
expect node saveNotice visible
expect text saveNoticeReason "the disk is full or read-only"
data disk broken
wait 6.5
tap node onBuyJetPressed
wait 1
expect guidenum ItemJet 0
expect coins 10000
expect node saveNotice visible
expect text saveNoticeReason "input/output error"
expect onscreen saveNoticePlate
screenshot 2_boosters_disk_broken
# writes work again: the periodic save gets through and says so
data disk ok
wait 5.5
expect node saveNotice visible
expect text saveNoticeTitle "Progress saved again"
expect text saveNoticeReason ""
screenshot 3_saved_again
wait 4
expect node saveNotice hidden
tap node onBuyJetPressed
wait 1
expect guidenum ItemJet 1
expect node saveNotice hidden
# the save-star shop on a read-only disk: no success dialog, the notice instead
shop open
frames 3
data disk readonly
tap node btnBySavestar#1
frames 3
tap node buyConfirmDlg/0
frames 20
expect missing buySuccDialog
expect scene BuySavestarScene
expect savestars 0
expect coins 9600
expect text label_totalCoins 9600
expect node saveNotice visible
expect text saveNoticeReason "the disk is full or read-only"
expect onscreen saveNoticePlate
screenshot 4_shop_disk_readonly
data disk ok
wait 5.5
expect text saveNoticeTitle "Progress saved again"
data restart
expect coins 9600
expect guidenum ItemJet 1
expect savestars 0
