#pragma once
// A shared library's table of functions (T), loaded once on a thread of its own
// (LibraryLoader) and waited for by the first caller that needs it. T says which library
// and which functions:
//   static const char* const kFile;                 // the library's file name
//   static bool findAll(void* library, T* table);   // every function into its slot
//
//   RuntimeLibrary<FontLibrary>::preload();          // at start-up
//   const FontLibrary* fonts = RuntimeLibrary<FontLibrary>::get();   // waits; may be null
#include <SDL.h>

#include "engine/platform/LibraryLoader.h"

namespace engine {

template <typename T>
class RuntimeLibrary {
public:
    static void preload() { loader().start([] { table(); }); }
    // nullptr when the library cannot be loaded (the reason is in SDL_GetError()).
    static const T* get() {
        loader().join();
        return table();
    }

private:
    static const T* table() {
        static T t;
        static const bool loaded = load(&t);   // a second caller waits for the first
        return loaded ? &t : nullptr;
    }
    // Every function or none: a library without one of them is not the one we were built
    // for. Kept loaded otherwise: it is used until exit.
    static bool load(T* t) {
        void* library = SDL_LoadObject(T::kFile);
        if (!library) return false;
        if (T::findAll(library, t)) return true;
        SDL_UnloadObject(library);
        return false;
    }
    static LibraryLoader& loader() {
        static LibraryLoader l;
        return l;
    }
};

}  // namespace engine
