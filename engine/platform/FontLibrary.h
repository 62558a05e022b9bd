#pragma once
// SDL_ttf's functions, from a library loaded on a thread of its own while the platform
// starts. SDL_ttf brings FreeType, HarfBuzz and GLib (eight shared libraries); linked, they
// were loaded one after the other before main, ahead of everything on the way to the first
// frame. The browser build links SDL_ttf in and uses it directly.
#include <SDL_ttf.h>

namespace engine {

struct FontLibrary {
    int (*Init)();
    int (*WasInit)();
    void (*Quit)();
    TTF_Font* (*OpenFont)(const char* file, int ptsize);
    void (*CloseFont)(TTF_Font* font);
    int (*SizeUTF8)(TTF_Font* font, const char* text, int* w, int* h);
    int (*FontLineSkip)(const TTF_Font* font);
    SDL_Surface* (*RenderUTF8_Blended)(TTF_Font* font, const char* text, SDL_Color fg);

    // For RuntimeLibrary: the file, and every function into its slot (false when one is
    // missing).
    static const char* const kFile;
    static bool findAll(void* library, FontLibrary* table);

    // Starts loading the library on its own thread (once); get() waits for it.
    static void preload();
    // The library, loaded now if nobody started it; nullptr when it cannot be (the reason
    // is in SDL_GetError()), and then labels show no text.
    static const FontLibrary* get();
};

}  // namespace engine
