#pragma once
// The 5-second save check: each tick writes the save file when a change is pending.
#include "engine/base/Ref.h"

class ZephyxDataTick : public engine::Ref {
public:
    static ZephyxDataTick* create();
    void tickSyncData(float dt);

private:
    ZephyxDataTick() = default;
};
