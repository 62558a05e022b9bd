#include "engine/platform/FontLibrary.h"

#include <SDL.h>
#include "engine/platform/LibraryLoader.h"

namespace engine {

namespace {
#ifdef __EMSCRIPTEN__
FontLibrary linked() {
    return {TTF_Init,  TTF_WasInit,  TTF_Quit,         TTF_OpenFont,
            TTF_CloseFont, TTF_SizeUTF8, TTF_FontLineSkip, TTF_RenderUTF8_Blended};
}
#else

// Every function or none: a library without one of them is not the one we were built for.
bool loadAll(FontLibrary* f) {
    void* library = SDL_LoadObject("libSDL2_ttf-2.0.so.0");
    if (!library) return false;   // SDL_GetError() says why
    const bool all = LibraryLoader::find(library, "TTF_Init", &f->Init) && LibraryLoader::find(library, "TTF_WasInit", &f->WasInit) &&
                     LibraryLoader::find(library, "TTF_Quit", &f->Quit) && LibraryLoader::find(library, "TTF_OpenFont", &f->OpenFont) &&
                     LibraryLoader::find(library, "TTF_CloseFont", &f->CloseFont) && LibraryLoader::find(library, "TTF_SizeUTF8", &f->SizeUTF8) &&
                     LibraryLoader::find(library, "TTF_FontLineSkip", &f->FontLineSkip) &&
                     LibraryLoader::find(library, "TTF_RenderUTF8_Blended", &f->RenderUTF8_Blended);
    if (!all) SDL_UnloadObject(library);   // kept loaded otherwise: fonts are used until exit
    return all;
}

const FontLibrary* load() {
    static FontLibrary library;
    static const bool loaded = loadAll(&library);   // a second caller waits for the first
    return loaded ? &library : nullptr;
}

LibraryLoader& loader() {
    static LibraryLoader l;
    return l;
}
#endif
}  // namespace

void FontLibrary::preload() {
#ifndef __EMSCRIPTEN__
    loader().start([] { load(); });
#endif
}

const FontLibrary* FontLibrary::get() {
#ifdef __EMSCRIPTEN__
    static const FontLibrary library = linked();
    return &library;
#else
    loader().join();
    return load();
#endif
}

}  // namespace engine
