// The picture library (libpng), loaded at run time when the first picture is
// written, so that a run that writes none never loads it and its compression
// library. The PNG writer (png.cpp) calls libpng through this table.
#pragma once
#include <png.h>

namespace platform {

// The libpng functions the writer uses, each as a pointer of its own type.
// clang-format off
#define MECH_PNG_FUNCTIONS(F)                                                                 \
    F(create_write_struct) F(create_info_struct) F(destroy_write_struct) F(set_longjmp_fn)   \
    F(init_io) F(set_IHDR) F(write_info) F(write_image) F(write_end)
// clang-format on

struct PngLibrary {
#define MECH_PNG_POINTER(name) decltype(&::png_##name) name = nullptr;
    MECH_PNG_FUNCTIONS(MECH_PNG_POINTER)
#undef MECH_PNG_POINTER
};

// The loaded library; nullptr when it is not installed or lacks a function.
const PngLibrary* png_library();

}  // namespace platform
