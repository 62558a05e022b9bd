#include "engine/platform/MixerLibrary.h"

#include <SDL.h>
#include "engine/platform/LibraryLoader.h"

namespace engine {

namespace {
#ifdef __EMSCRIPTEN__
MixerLibrary linked() {
    return {Mix_Init,     Mix_Quit,      Mix_OpenAudio,  Mix_CloseAudio,  Mix_AllocateChannels, Mix_HookMusicFinished,
            Mix_LoadMUS,  Mix_FreeMusic, Mix_PlayMusic,  Mix_HaltMusic,   Mix_PauseMusic,       Mix_ResumeMusic,
            Mix_LoadWAV,  Mix_FreeChunk, Mix_PlayChannel, Mix_HaltChannel};
}
#else

// Every function or none: a mixer too old to have one of them is no mixer.
bool loadAll(MixerLibrary* m) {
    void* library = SDL_LoadObject("libSDL2_mixer-2.0.so.0");
    if (!library) return false;   // SDL_GetError() says why
    const bool all = LibraryLoader::find(library, "Mix_Init", &m->Init) && LibraryLoader::find(library, "Mix_Quit", &m->Quit) &&
                     LibraryLoader::find(library, "Mix_OpenAudio", &m->OpenAudio) && LibraryLoader::find(library, "Mix_CloseAudio", &m->CloseAudio) &&
                     LibraryLoader::find(library, "Mix_AllocateChannels", &m->AllocateChannels) &&
                     LibraryLoader::find(library, "Mix_HookMusicFinished", &m->HookMusicFinished) &&
                     LibraryLoader::find(library, "Mix_LoadMUS", &m->LoadMUS) && LibraryLoader::find(library, "Mix_FreeMusic", &m->FreeMusic) &&
                     LibraryLoader::find(library, "Mix_PlayMusic", &m->PlayMusic) && LibraryLoader::find(library, "Mix_HaltMusic", &m->HaltMusic) &&
                     LibraryLoader::find(library, "Mix_PauseMusic", &m->PauseMusic) && LibraryLoader::find(library, "Mix_ResumeMusic", &m->ResumeMusic) &&
                     LibraryLoader::find(library, "Mix_LoadWAV", &m->LoadWAV) && LibraryLoader::find(library, "Mix_FreeChunk", &m->FreeChunk) &&
                     LibraryLoader::find(library, "Mix_PlayChannel", &m->PlayChannel) && LibraryLoader::find(library, "Mix_HaltChannel", &m->HaltChannel);
    if (!all) SDL_UnloadObject(library);   // kept loaded otherwise: sound plays until exit
    return all;
}

const MixerLibrary* load() {
    static MixerLibrary mixer;
    static const bool loaded = loadAll(&mixer);   // a second caller waits for the first
    return loaded ? &mixer : nullptr;
}

LibraryLoader& loader() {
    static LibraryLoader l;
    return l;
}
#endif
}  // namespace

void MixerLibrary::preload() {
#ifndef __EMSCRIPTEN__
    loader().start([] { load(); });
#endif
}

const MixerLibrary* MixerLibrary::get() {
#ifdef __EMSCRIPTEN__
    static const MixerLibrary mixer = linked();
    return &mixer;
#else
    loader().join();
    return load();
#endif
}

}  // namespace engine
