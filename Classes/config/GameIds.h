#pragma once
// The ids that more than one part of the game names: buff kinds, the run's task ids,
// notification names and scene tags. One place, so a number or a name cannot drift apart.

// The kinds of the hero's timed powers; the value is also the buff's id in his store.
using BuffType = int;
enum : int {
    kEsortCoinBuffId = 1,           // coins within reach are drawn to the hero
    kDoubleScoreBuffId = 2,         // coins worth more
    kScoreFactorShiledBuffId = 3,   // shield: the hero cannot be hurt
    KinitJetBuffId = 4,             // the launch becomes the jet launch
    kDocumentsBuffId = 5,           // documents stuck on the hero change his jumps
    kUmbrellaBuffId = 6,            // the umbrella at the apex
    kBeSmallBuffId = 7,             // shrunk sprite and collision box
    kScoreReduceBuffId = 8,         // coins worth less
};

// The three collection tasks of a run: the run's layer adds them, the hero steps them.
struct RunTaskId {
    const char* name;
    int id;
    int goal;   // items to collect
};
constexpr RunTaskId kTaskGoldVoltra{"CollGoldVoltra", 1, 2};
constexpr RunTaskId kTaskSilverVoltra{"CollSilverVoltra", 2, 5};
constexpr RunTaskId kTaskCoins{"CollCoins", 3, 50};

// Notification names.
constexpr const char* kEventChangeAvatar = "EventChangeAvatar";      // the flown character
constexpr const char* kEventAddActionArgs = "EventAddActionArgs";    // lengthen a phase
constexpr const char* kEventSetitemLevel = "EventSetitemLevel";      // an item's level
constexpr const char* kLoadNewLevelNotify = "LoadNewLevelNotify";    // level finish: go on
constexpr const char* kNewLevelLoadedNotify = "NewLevelLoadedNotify";   // its segments are in

// Scene tags: what the running scene is.
constexpr int kGameSceneTag = 1;
constexpr int kPauseSceneTag = 2;
constexpr int kLevelFinishSceneTag = 3;
