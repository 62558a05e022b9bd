/*
 * Holds the start level in memory and refuses values outside 0..10.
 */
#include "config/RunStartLevel.h"

namespace {
int startLevel = 0;
}

int RunStartLevel::get() { return startLevel; }

bool RunStartLevel::set(int level) {
    if (level < 0 || level > kMaxLevel) return false;
    startLevel = level;
    return true;
}
