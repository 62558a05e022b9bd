#pragma once
// Script commands for headless checks of the HUD, the revive prompt and the result screen:
//   hero die                the running run's hero drops out now
//   hero coins N            the hero has collected N coins in this run (HUD follows)
//   hero score N            the hero's score is N (it only rises from there)
//   hero buff KIND          the buff of the item kind (a GameObjectType) starts
//   set savestars|money|highscore N    the player's save data holds N (written at once)
//   expect save KEY VALUE   the save file on disk holds VALUE under KEY
//   expect data savestars|money|highscore N   the same, as the game holds it now
//   mark money              remembers the coin balance
//   mark hero               remembers where the hero is across the screen
//   expect hero left|right|still   where he is now against that mark
//   expect banked           on the result screen: balance = marked + the run's coins,
//                           and the labels show both
class HudScriptCommands {
public:
    static void registerAll();
};
