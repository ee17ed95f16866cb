// The shared forms of the programs' module traps, on which each program builds
// the variants of its own modules as data (in its error_trap.cpp): the form of a
// main module, and the form of a sub-module that retries a full disk and a drive
// that is not ready. A program owns the trap objects, builds each variant once on
// its own hooks and runs the module's risky statements through the trap object.
#pragma once
#include <functional>
#include <string>

#include "common/error_trap.h"

namespace mech {

// What a main module's trap takes from its program.
struct MainModuleHooks {
    platform::Trap* trap = nullptr;
    std::function<std::string()> file_name;  // the design file named by 53 and 64
    std::function<std::string()> screen_mode;  // the colours are restored with it
    std::function<void()> end_program;  // answer 4: the program's end routine
};

// The form of a main module (main_module_variant) with the module's own line:
// every disk failure raises disk_error_flag and goes on (no retry); 53 and 64 name
// the file "There are no files with the name " + name + "." + file_extension +
// " on disk " + drive + subdirectory; answer 1 returns to the main menu, answer 4
// runs end_program.
TrapVariant main_module_form(const std::string& module_line, const MainModuleHooks& hooks);

// The form of a sub-module that names the file extension: 53 and 64
// files_with_extension_message; a full disk (61) and a drive not ready (71) retry;
// disk_error_flag stays 0; the short report; colours restored with
// shared_screen_mode. The program gives the bail-out (answer 4).
TrapVariant retrying_sub_module_form(const std::string& module_line, platform::Trap* trap);

}  // namespace mech
