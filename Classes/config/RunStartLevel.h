#pragma once
// The level the next runs start at when a maintainer asks for one (--start-level, the
// scripts' "start level N"), so that one level can be played and tuned on its own: the run
// begins with that level's segments under the scenery a run shows when it reaches that
// level by climbing, and goes on to the next level after the same climb. 0 (the default)
// leaves the start to the player's level in the save data; nothing is saved.
class RunStartLevel {
public:
    static int get();
    static bool set(int level);   // 0, or a level the scenery reaches (1..kMaxLevel); false otherwise
    static constexpr int kMaxLevel = 10;
};
