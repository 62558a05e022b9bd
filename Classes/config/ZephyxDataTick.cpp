/*
 * Passes each timer tick on to SyncData() of the shared ZephyxDataMgr, ignoring the elapsed time.
 */
#include "config/ZephyxDataTick.h"

#include "config/ZephyxDataMgr.h"

ZephyxDataTick* ZephyxDataTick::create() {
    auto* tick = new ZephyxDataTick();
    tick->autorelease();
    return tick;
}

void ZephyxDataTick::tickSyncData(float) { ZephyxDataMgr::instance()->SyncData(); }
