// The window's video library (SDL2), loaded at run time when the window presenter
// is chosen, so that headless and terminal runs never load it and its many system
// libraries. The window presenter (and its tests) call SDL through this table.
#pragma once
#include <SDL.h>

namespace platform {

// The SDL functions the window uses, each as a pointer of its own type.
// clang-format off
#define MECH_SDL_FUNCTIONS(F)                                                                   \
    F(SetHint) F(InitSubSystem) F(QuitSubSystem) F(GetCurrentVideoDriver) F(GetError)           \
    F(GetDisplayUsableBounds) F(CreateWindow) F(DestroyWindow) F(SetWindowMinimumSize)          \
    F(GetWindowSurface) F(UpdateWindowSurface) F(UpdateWindowSurfaceRects) F(GetTicks64)        \
    F(WaitEventTimeout) F(PollEvent) F(PushEvent) F(SetWindowTitle) F(GetWindowTitle)           \
    F(GetModState) F(StartTextInput) F(EventState) F(HideWindow) F(SetWindowFullscreen)         \
    F(LockSurface) F(UnlockSurface) F(FillRect) F(MapRGB) F(GetWindowFromID)                    \
    F(GetWindowFlags) F(GetKeyName)
// clang-format on

struct SdlLibrary {
#define MECH_SDL_POINTER(name) decltype(&::SDL_##name) name = nullptr;
    MECH_SDL_FUNCTIONS(MECH_SDL_POINTER)
#undef MECH_SDL_POINTER
};

// The loaded library; nullptr when it is not installed or lacks a function.
const SdlLibrary* sdl_library();

}  // namespace platform
