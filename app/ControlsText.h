#pragma once
// The controls, as --help lists them after the flags (the game's "How to play" screen
// shows the same).
inline constexpr const char* kControlsText =
    "\n"
    "controls:\n"
    "  steer             tilt the phone, touch left or right of the middle, Left/Right\n"
    "                    arrows or the keys where A and D sit (Q and D on AZERTY), a\n"
    "                    gamepad's left stick or d-pad\n"
    "  menus             arrows or d-pad move the highlight between buttons, Enter or\n"
    "                    gamepad A presses, the mouse clicks, the wheel scrolls lists\n"
    "  back              Escape, Backspace, Android back or gamepad B: one screen back;\n"
    "                    a run pauses, the home screen asks before quitting\n"
    "  pause             Escape or gamepad Start in a run; losing focus pauses too\n"
    "  quit              close the window (the save is written first)\n";
