// The ready-made trap variants of the five other programs' own modules: the main
// modules TORVALEX, PENTRIK, HEXRIK, ENGINE and LOBRIKS, and the modules ZARKSUB2
// (dynamics solver), ENGISUBS (the engine's ENGISUB2), CAMSUBS and PORTSUBS. Each
// function builds its module's TrapVariant; a program owns the trap object and
// installs the variant once at start with install_trap_variant, e.g.
//
//     void install_dynamics_solver_error_trap() {
//         mech::install_trap_variant(mech::dynamics_solver_trap_variant(&solver_trap()));
//     }
//
// and runs the module's risky statements through its trap object.
#pragma once
#include <functional>
#include <string>

#include "common/error_trap.h"

namespace mech {

// What a main module's trap takes from its program.
struct MainModuleHooks {
    platform::Trap* trap = nullptr;
    std::function<std::string()> file_name;    // the design file named by 53 and 64
    std::function<std::string()> screen_mode;  // the colours are restored with it
    std::function<void()> end_program;         // answer 4: the program's end routine
};

// --- main modules: every disk failure raises disk_error_flag and goes on (no retry);
// 53 and 64 name the file "There are no files with the name " + name + "." +
// file_extension + " on disk " + drive + subdirectory; answer 1 returns to the main
// menu, answer 4 runs end_program.

// "  Error encountered in Main Module TORVALEX"; the file and disk messages start
// with two blanks; other failures: the look-up note first, then the memory figures;
// menu line 4 "  4 - Bail out of this program (ie. give up and lose data)".
TrapVariant dynamics_main_trap_variant(const MainModuleHooks& hooks);
// "    Error encountered in main module PENTRIK"; otherwise the four-bar's form.
TrapVariant five_bar_main_trap_variant(const MainModuleHooks& hooks);
// "  Error encountered in main module HEXRIK"; the four-bar's form with two empty
// lines before the first prompt.
TrapVariant six_bar_main_trap_variant(const MainModuleHooks& hooks);
// "   Error encountered in main module ENGINE"; the note first, the memory figures
// one after the other; two empty lines before the first prompt. The engine keeps
// its screen mode in shared_screen_mode, so screen_mode may return that.
TrapVariant engine_main_trap_variant(const MainModuleHooks& hooks);
// "   Error encountered in main module LOBRIKS"; the note first, then the memory
// figures in zones; two empty lines before the first prompt and none before a
// repeated one.
TrapVariant cam_main_trap_variant(const MainModuleHooks& hooks);

// --- the other modules; answer 1 returns to the main menu, answer 4 ends the
// program in order through the module's own trap.

// "               Trapped in module Zarksub2": 53 and 64 name file_extension and
// drive; a full disk (61) and a drive not ready (71) retry; disk_error_flag stays 0;
// the short report; colours restored with shared_screen_mode.
TrapVariant dynamics_solver_trap_variant(platform::Trap* trap);
// "              Trapped in module ENGISUBS": the disk handling of Zarksub2; menu
// words "(i.e., try again)", "(i.e., ignore and proceed)", "(i.e., give up)"; two
// empty lines before the first prompt, one before a repeat; colours restored with
// shared_screen_mode (the engine's own).
TrapVariant engine_sub_trap_variant(platform::Trap* trap);
// "             Trapped in module CAMSUBS": the disk handling of COMSUB1 (53 and 64
// "There are no files that I can read on disk " + drive + subdirectory, 61 retries,
// disk_error_flag raised); "Error # n" then the memory figures; colours left alone.
TrapVariant camsubs_trap_variant(platform::Trap* trap);
// "             Trapped in module PORTSUBS": as CAMSUBS with an empty line between
// the number line and the module line, one more before the headings, and two
// before the first prompt.
TrapVariant portsubs_trap_variant(platform::Trap* trap);

}  // namespace mech
