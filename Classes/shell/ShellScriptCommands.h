#pragma once
// Checks that headless scripts can make about the shell: music state, sound effects heard,
// settings, the scene stack and the key-value store.
//   expect music playing|paused|stopped|silent    audio clear          expect effects N
//   expect setting NAME VALUE               expect scenes N
//   expect kv bool|int KEY VALUE            expect ending
//   show dialog confirm|lack|succ           (over the running screen, as the shop shows it)
class ShellScriptCommands {
public:
    static void registerAll();   // idempotent
};
