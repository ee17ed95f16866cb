// Loads the window's video library on first use (see sdl_library.h).
#include "platform/presenters/sdl_library.h"

#include <dlfcn.h>

namespace platform {

namespace {

// Each listed name is looked up with the SDL_ prefix, GetError as SDL_GetError, and one missing
// symbol makes the whole load fail. The handle stays open because the pointers lead into the
// library.
bool load(SdlLibrary& lib) {
    void* handle = ::dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    bool complete = true;
#define MECH_SDL_LOAD(name)                                                         \
    lib.name = reinterpret_cast<decltype(lib.name)>(::dlsym(handle, "SDL_" #name)); \
    complete = complete && lib.name != nullptr;
    MECH_SDL_FUNCTIONS(MECH_SDL_LOAD)
#undef MECH_SDL_LOAD
    return complete;
}

}  // namespace

const SdlLibrary* sdl_library() {
    static SdlLibrary lib;
    // This runs once, so a failed load is not tried again.
    static const bool loaded = load(lib);
    return loaded ? &lib : nullptr;
}

}  // namespace platform
