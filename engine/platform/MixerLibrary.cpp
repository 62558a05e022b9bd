/*
 * Fills a table of SDL_mixer function pointers, so callers use the mixer the same way on every
 * platform. The browser build takes the addresses from the linked-in library; elsewhere
 * RuntimeLibrary does the loading, with kFile and findAll() as this library's part of it.
 */
#include "engine/platform/MixerLibrary.h"

#include "engine/platform/RuntimeLibrary.h"

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
// The values fill the slots by position, so their order has to follow the declarations in
// MixerLibrary.
MixerLibrary linked() {
    return {Mix_Init,     Mix_Quit,      Mix_OpenAudio,  Mix_CloseAudio,  Mix_AllocateChannels, Mix_HookMusicFinished,
            Mix_LoadMUS,  Mix_FreeMusic, Mix_PlayMusic,  Mix_HaltMusic,   Mix_PauseMusic,       Mix_ResumeMusic,
            Mix_LoadWAV,  Mix_FreeChunk, Mix_PlayChannel, Mix_HaltChannel};
}
}  // namespace
#else
const char* const MixerLibrary::kFile = "libSDL2_mixer-2.0.so.0";

// A mixer too old to have one of them is no mixer.
bool MixerLibrary::findAll(void* library, MixerLibrary* m) {
    // The chain stops at the first missing function and leaves the slots after it unset, so a
    // table is usable only when this returns true.
    return LibraryLoader::find(library, "Mix_Init", &m->Init) && LibraryLoader::find(library, "Mix_Quit", &m->Quit) &&
           LibraryLoader::find(library, "Mix_OpenAudio", &m->OpenAudio) && LibraryLoader::find(library, "Mix_CloseAudio", &m->CloseAudio) &&
           LibraryLoader::find(library, "Mix_AllocateChannels", &m->AllocateChannels) &&
           LibraryLoader::find(library, "Mix_HookMusicFinished", &m->HookMusicFinished) &&
           LibraryLoader::find(library, "Mix_LoadMUS", &m->LoadMUS) && LibraryLoader::find(library, "Mix_FreeMusic", &m->FreeMusic) &&
           LibraryLoader::find(library, "Mix_PlayMusic", &m->PlayMusic) && LibraryLoader::find(library, "Mix_HaltMusic", &m->HaltMusic) &&
           LibraryLoader::find(library, "Mix_PauseMusic", &m->PauseMusic) && LibraryLoader::find(library, "Mix_ResumeMusic", &m->ResumeMusic) &&
           LibraryLoader::find(library, "Mix_LoadWAV", &m->LoadWAV) && LibraryLoader::find(library, "Mix_FreeChunk", &m->FreeChunk) &&
           LibraryLoader::find(library, "Mix_PlayChannel", &m->PlayChannel) && LibraryLoader::find(library, "Mix_HaltChannel", &m->HaltChannel);
}
#endif

void MixerLibrary::preload() {
#ifndef __EMSCRIPTEN__
    RuntimeLibrary<MixerLibrary>::preload();
#endif
}

const MixerLibrary* MixerLibrary::get() {
#ifdef __EMSCRIPTEN__
    // Built on the first call and kept until exit, so the pointer stays good.
    static const MixerLibrary mixer = linked();
    return &mixer;
#else
    // Unlike the browser's table this can be nullptr, so callers have to check before using a
    // slot.
    return RuntimeLibrary<MixerLibrary>::get();
#endif
}

}  // namespace engine
