#pragma once
// Script commands that look into a run, for headless checks:
//   expect state N          the hero's state number
//   record height FILE      from now on, one line per frame into FILE in the data folder:
//                           time, climb (jump node y), his height on screen, state, score
//   record stop             closes the recording
//   start level N           runs started from now on begin at level N (0: the save's level)
class RunScriptCommands {
public:
    static void registerAll();
};
