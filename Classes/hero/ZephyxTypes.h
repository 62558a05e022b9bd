#pragma once
// Plain-int enumerations of the hero: his state, the character flown and the animation
// last started, plus the record of the launch camera move.

using ZephyxStateType = int;
enum : int {
    kZephyxStateWaiting = 1,      // standing at the start before the launch
    kZephyxStateBegin = 2,        // launch boost
    kZephyxStateRasing = 3,       // rising on a jump
    kZephyxStateFalling = 4,      // past the apex, or thrown down
    kZephyxStateInvincible = 5,   // energy-can or logo boost
    kZephyxStateBallon = 6,       // balloon float
    kZephyxStateDeath = 10,       // dropping out, waiting for a revive
    kZephyxStateGameOver = 11,    // leaving the screen at the end of the run
};

using ZephyxAvatarType = int;
enum : int {
    kZephyxAvatarVoltra = 5,
    kZephyxAvatarDriver = 6,      // the default character
};

using ZephyxAnimaType = int;
enum : int {
    kZephyxAnimaIdle = 1,
    kZephyxAnimaRun = 2,
    kZephyxAnimaRunFlip = 3,
    kZephyxAnimaBoost = 4,
    kZephyxAnimaSteer = 5,
    kZephyxAnimaJump = 6,
    kZephyxAnimaSteerFlip = 7,
    kZephyxAnimaBallon = 8,
    kZephyxAnimaBallonBack = 10,
    kZephyxAnimaFall = 12,
    kZephyxAnimaTumble = 13,
    kZephyxAnimaDocuments = 15,
    kZephyxAnimaDocujump = 16,
    kZephyxAnimaUmbrella = 17,
    kZephyxAnimaCount = 17,
};

// Timeline name of each animation type (index 1..17); nullptr where there is none.
const char* zephyxAnimaName(int type);

// The launch camera move: glide up to a target height, hold, glide back to a settle height.
struct stAdjustNodeInfo {
    float distance = 0;       // phase 1 travel (positive: up)
    float backDistance = 0;   // phase 3 travel (negative: down)
    float totalTime = 0;
    float holdTime = 0;
    float holdElapsed = 0;
    float speed = 0;
    float moved = 0;
    int phase = 0;            // 0 idle, 1 to the target, 2 holding, 3 back
};
