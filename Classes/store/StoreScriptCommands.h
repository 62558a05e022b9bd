#pragma once
// Checks and set-ups that headless scripts use on the stores and the save data:
//   expect coins N                 expect savestars N
//   expect itemlevel ITEM N        expect guidenum ITEM N
//   data coins N      (sets the balance, written at once)
//   data restart      (drops the save data and loads it again from the file, as a new start would)
//   shop open         (pushes the save-star shop over the running screen, as the HUD does)
class StoreScriptCommands {
public:
    static void registerAll();   // idempotent
};
