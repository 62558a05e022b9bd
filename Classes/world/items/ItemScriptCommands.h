#pragma once
// Script commands for headless checks of items and buffs in a run:
//   item place FILE DX DY       reads an item file ("item_coin_1.ccbi") into the segment that
//                               holds the hero, at his place moved by (DX, DY)
//   item clear                  hides every item of the loaded segments
//   buff add KIND               starts the buff of an object kind on the hero
//   sounds clear                forgets the sounds requested so far
//   expect runcoins N           the run's coins
//   expect gained N             coins gained since the last "item place"
//   expect buff ID on|off       a buff of the hero
//   expect icon N visible|hidden    a HUD buff icon
//   expect mask shield|yuelao|double visible|hidden
//   expect sound FILE           FILE was requested since the last "sounds clear"
//   expect nosound FILE         it was not
//   expect sparkles N           live pick-up sparkles in the hero's segment
//   expect task ID N|done       a collection task's count, or that it is done
class ItemScriptCommands {
public:
    static void registerAll();
};
