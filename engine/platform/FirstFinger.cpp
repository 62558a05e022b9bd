/*
 * Latches the id of the first finger down and passes on only its events until Up, Cancel or
 * reset() frees it.
 */
#include "engine/platform/FirstFinger.h"

namespace engine {

bool FirstFinger::accept(Phase phase, long long fingerId) {
    if (phase == Phase::Down) {
        if (down_) return false;
        down_ = true;
        id_ = fingerId;
        return true;
    }
    if (!down_ || fingerId != id_) return false;
    if (phase == Phase::Up || phase == Phase::Cancel) down_ = false;
    return true;
}

}  // namespace engine
