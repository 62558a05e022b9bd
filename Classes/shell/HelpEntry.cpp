/*
 * Holds the rows of the help list as one fixed table of picture path, title and text. The table is
 * built at the first call of all() and kept until the program ends, so the reference stays valid
 * for callers. HelpLayer takes its row count from the table's size and fetches entries by index,
 * so adding, removing or moving a line here changes the screen without another edit.
 */
#include "shell/HelpEntry.h"

const std::vector<HelpEntry>& HelpEntry::all() {
    // All three fields are strings, so a title and text in the wrong order would still compile.
    // The position is the row index: the five control rows are 0 to 4, "Coins" is 5 and "Powers"
    // is 24. Titles are no keys, since "Keyboard" and "Boss" both occur twice.
    static const std::vector<HelpEntry> entries = {
        // Steering and the keys.
        {"ui/help_tilt.png", "Tilt to steer", "Tilt the phone left or right and Zephyx drifts that way."},
        {"ui/help_touch.png", "Or touch", "Touch left or right of the middle of the screen."},
        {"ui/help_keys.png", "Keyboard", "Left / Right arrows, or the keys where A and D sit (Q and D on AZERTY)."},
        {"ui/help_pad.png", "Gamepad", "Stick or d-pad steers. A presses, B goes back, Start pauses."},
        {"ui/help_back.png", "Back and pause", "Escape, Backspace or B: one screen back. In a run it pauses."},
        // What is up there.
        {"items/coin_1.png", "Coins", "Grab them to jump again. Bigger coins are worth more."},
        {"items/hongbao.png", "Red envelope", "Worth five coins, and a new jump."},
        {"items/coin_heart.png", "Hearts coin", "A lucky sparkle, but it buys nothing."},
        {"items/voltra_gold.png", "Gold can", "A balloon lifts you high for a while."},
        {"items/voltra_silver.png", "Silver can", "A fast boost up; nothing hurts you on the way."},
        {"items/voltra_logo.png", "Logo", "A strong boost up, whatever you are doing."},
        {"items/god_yuelao.png", "YueLao", "Pulls the coins near you into your pockets."},
        {"items/god_caishen.png", "CaiShen", "Coins count double for a while."},
        {"items/god_fuxing.png", "FuXing", "A shield: bosses and papers cannot hurt you."},
        {"items/desk.png", "Desk", "Land on it from above to jump again."},
        {"items/screen.png", "Screen", "Land on it to jump again; it breaks."},
        {"items/keyboard.png", "Keyboard", "Land on it for a jump of its own; it breaks."},
        {"items/springbed.png", "Spring bed", "A big bounce, every time you land on it."},
        {"items/documents.png", "Papers", "They stick to you and spoil your jumps. An umbrella shakes them off."},
        {"items/umbrella.png", "Umbrella", "You float down slowly; it also clears stuck papers."},
        {"items/garbage_food.png", "Junk food", "Shrinks you for a while."},
        {"items/red_bomb.png", "Red bomb", "Coins are worth less for a while."},
        {"items/boss_male.png", "Boss", "Rise into him and he knocks you down; land on him to bounce."},
        {"items/boss_female.png", "Boss", "Her too: from below she knocks you down, from above you bounce."},
        // How powers show.
        {"hud/buff_shield.png", "Powers", "While a power lasts its icon shows in the top bar. One at a time."},
        {"hud/buff_shrink.png", "Bad luck", "Shrinking and cheap coins show their icon too, and wear off."},
        {"hud/icon_savestar.png", "Save stars", "Fall out and a save star flies you on. Buy more in the shop."},
    };
    // Returned by reference, as tableCellAtIndex() calls all() twice for a row and a copy would
    // duplicate every string each time.
    return entries;
}
