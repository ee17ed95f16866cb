// The start-up of a program shell, run step by step so that a trap's "return to main
// menu" during it leaves out only the dialogs: the steps that every later pass of the
// main menu relies on (the colours, the traps, the start values and the start-up
// design) run whatever the user answered; then the main menu's passes. Called by
// every program's shell.
#pragma once
#include <functional>
#include <initializer_list>

#include "platform/failure.h"

namespace mech {

enum class StartUpStep {
    Dialog,  // left out once the start-up has been abandoned
    Always,  // runs in any case
};

struct StartUpPart {
    StartUpStep kind;
    std::function<void()> run;
};

// Runs the parts in order. A platform::ReturnToMainMenu thrown by any part abandons
// the rest of that part and every later Dialog part; the later Always parts still
// run. Returns false when the start-up was abandoned.
bool run_start_up(std::initializer_list<StartUpPart> parts);

// The main menu: pass() again and again, each pass through the main module's trap
// (a failure that escaped the guarded statements of an item still reaches it); a
// trap that abandons an item (platform::ReturnToMainMenu) starts the next pass.
// Left only by an exception such as platform::EndProgram.
[[noreturn]] void run_main_menu_passes(platform::Trap& trap, void (*pass)());

}  // namespace mech
