// Loads the picture library on first use (see png_library.h).
#include "platform/png_library.h"

#include <dlfcn.h>

namespace platform {

namespace {

// The handle is not kept: the library stays loaded for the rest of the run, as the pointers in lib
// need.
bool load(PngLibrary& lib) {
    void* handle = ::dlopen("libpng16.so.16", RTLD_NOW | RTLD_LOCAL);
    if (!handle) return false;
    bool complete = true;
#define MECH_PNG_LOAD(name)                                                         \
    lib.name = reinterpret_cast<decltype(lib.name)>(::dlsym(handle, "png_" #name)); \
    complete = complete && lib.name != nullptr;
    MECH_PNG_FUNCTIONS(MECH_PNG_LOAD)
#undef MECH_PNG_LOAD
    return complete;
}

}  // namespace

const PngLibrary* png_library() {
    static PngLibrary lib;
    // A static initialiser runs once, even with several threads calling, and a failed load is
    // remembered, not tried again.
    static const bool loaded = load(lib);
    return loaded ? &lib : nullptr;
}

}  // namespace platform
