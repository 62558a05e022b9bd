# A run that ends on a full disk: the result screen shows the run's coins as banked, and the
# notice at the top says they cannot be saved; the game keeps retrying, and once the disk
# takes writes again the coins reach the file and the notice says so. CTest runs this at
# 480x800, 1080x2400 and 1280x720.
frames 1
wait 3
tap node onStartPressed
frames 2
wait 3.5
data disk full
hero coins 35
hero die
wait 2
expect exists deathNode
wait 4.5
wait 2
expect scene GameOverScene
expect text gained 35
expect node saveNotice visible
expect text saveNoticeTitle "Progress can't be saved:"
expect text saveNoticeReason "the disk is full or read-only"
expect onscreen saveNoticePlate
expect onscreen onOkPressed
expect onscreen onHomePressed
screenshot 1_result_disk_full
data disk ok
wait 3
expect node saveNotice visible
expect text saveNoticeTitle "Progress saved again"
screenshot 2_result_saved_again
data restart
expect coins 10035
