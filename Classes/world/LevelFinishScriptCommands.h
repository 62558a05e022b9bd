#pragma once
// Script commands for headless checks of the level-finish screen:
//   levelfinish watch             keeps hold of the run on the screen, to look into it
//                                 while the level-finish screen covers it
//   levelfinish mark              notes the hero's place and score and the music track
//   levelfinish unwatch           lets the run go
//   expect levelfinish shown N    the screen is up (tag 3, "LEVEL N", its greyed still under
//                                 it, the run suspended below with level N not yet loaded)
//   expect levelfinish held       the hero has not moved since the mark
//   expect levelfinish back N     the run is back on top at level N with its five segments,
//                                 the hero near where he was marked and no lower, the same
//                                 track asked for
//   expect track NAME             the background music asked for last is NAME
class LevelFinishScriptCommands {
public:
    static void registerAll();
};
