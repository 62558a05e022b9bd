/*
 * Fills one table of SDL_ttf function pointers and hands out a pointer to it. The browser build
 * takes the addresses from the linked library, so preload() does nothing there; other builds leave
 * loading to RuntimeLibrary, with findAll() looking up each function by name.
 */
#include "engine/platform/FontLibrary.h"

#include "engine/platform/RuntimeLibrary.h"

namespace engine {

#ifdef __EMSCRIPTEN__
namespace {
// The order must match the struct's fields: Init and WasInit have the same type, so swapping them
// would still compile.
FontLibrary linked() {
    return {TTF_Init,  TTF_WasInit,  TTF_Quit,         TTF_OpenFont,
            TTF_CloseFont, TTF_SizeUTF8, TTF_FontLineSkip, TTF_RenderUTF8_Blended};
}
}  // namespace
#else
const char* const FontLibrary::kFile = "libSDL2_ttf-2.0.so.0";

bool FontLibrary::findAll(void* library, FontLibrary* f) {
    return LibraryLoader::find(library, "TTF_Init", &f->Init) && LibraryLoader::find(library, "TTF_WasInit", &f->WasInit) &&
           LibraryLoader::find(library, "TTF_Quit", &f->Quit) && LibraryLoader::find(library, "TTF_OpenFont", &f->OpenFont) &&
           LibraryLoader::find(library, "TTF_CloseFont", &f->CloseFont) && LibraryLoader::find(library, "TTF_SizeUTF8", &f->SizeUTF8) &&
           LibraryLoader::find(library, "TTF_FontLineSkip", &f->FontLineSkip) &&
           LibraryLoader::find(library, "TTF_RenderUTF8_Blended", &f->RenderUTF8_Blended);
}
#endif

void FontLibrary::preload() {
#ifndef __EMSCRIPTEN__
    RuntimeLibrary<FontLibrary>::preload();
#endif
}

const FontLibrary* FontLibrary::get() {
#ifdef __EMSCRIPTEN__
    static const FontLibrary library = linked();
    return &library;
#else
    return RuntimeLibrary<FontLibrary>::get();
#endif
}

}  // namespace engine
