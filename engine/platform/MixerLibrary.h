#pragma once
// SDL_mixer's functions, from a library loaded on a thread of its own once the first frame
// is up, instead of when the program starts. The mixer brings some two dozen shared
// libraries of its own (every codec it can play, and theirs); loading them was a fifth of
// the time to the first frame, which has no sound, and loaded when sound first starts
// they would be a frame's hitch. The browser build links the mixer in and uses it directly.
#include <SDL_mixer.h>

namespace engine {

struct MixerLibrary {
    int (*Init)(int flags);
    void (*Quit)();
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunksize);
    void (*CloseAudio)();
    int (*AllocateChannels)(int count);
    void (*HookMusicFinished)(void (*done)());
    Mix_Music* (*LoadMUS)(const char* file);
    void (*FreeMusic)(Mix_Music* music);
    int (*PlayMusic)(Mix_Music* music, int loops);
    int (*HaltMusic)();
    void (*PauseMusic)();
    void (*ResumeMusic)();
    Mix_Chunk* (*LoadWAV)(const char* file);
    void (*FreeChunk)(Mix_Chunk* chunk);
    int (*PlayChannel)(int channel, Mix_Chunk* chunk, int loops);
    int (*HaltChannel)(int channel);

    // For RuntimeLibrary: the file, and every function into its slot (false when one is
    // missing).
    static const char* const kFile;
    static bool findAll(void* library, MixerLibrary* table);

    // Starts loading the library on its own thread (once); get() waits for it.
    static void preload();
    // The library, loaded now if nobody started it; nullptr when it cannot be (the reason
    // is in SDL_GetError()), and then the game plays silently.
    static const MixerLibrary* get();
};

}  // namespace engine
