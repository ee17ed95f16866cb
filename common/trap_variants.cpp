// The trap variants of the five other programs' own modules (see trap_variants.h),
// built as data on the common trap routine run_trap. Called by those programs'
// shells when they install their traps at start.
#include "common/trap_variants.h"

#include "common/shared.h"

namespace mech {

namespace {

std::string shared_screen_mode() { return session().shared_screen_mode; }

// The main-module form that the four-bar program's trap has, with the program's
// own module line.
TrapVariant main_form(const std::string& module_line, const MainModuleHooks& h) {
    TrapVariant t = main_module_variant("", h.trap, h.file_name, h.screen_mode, h.end_program);
    t.module_line = module_line;
    return t;
}

// The form of the sub-module traps that name the file extension and retry a full
// disk and a drive that is not ready.
TrapVariant retrying_sub_form(const std::string& module_line, platform::Trap* trap) {
    TrapVariant t;
    t.trap = trap;
    t.module_line = module_line;
    t.not_found_message = files_with_extension_message;
    t.retry_disk_full = true;
    t.retry_disk_not_ready = true;
    t.raise_disk_flag = false;
    t.report = TrapReport::NumberThenModuleShort;
    t.colour_mode = shared_screen_mode;
    return t;
}

// The form of the cam designer's two other modules: COMSUB1's disk handling, the
// colours left as they are.
TrapVariant cam_sub_form(const std::string& module_line, platform::Trap* trap) {
    TrapVariant t = comsub1_variant();
    t.trap = trap;
    t.module_line = module_line;
    t.colour_mode = nullptr;
    t.bail_out = nullptr;  // the program ends in order through this trap
    return t;
}

}  // namespace

TrapVariant dynamics_main_trap_variant(const MainModuleHooks& h) {
    TrapVariant t = main_form("  Error encountered in Main Module TORVALEX", h);
    t.not_found_message = [file_name = h.file_name] {
        const SharedSession& s = session();
        return "  There are no files with the name " + file_name() + "." + s.file_extension +
               " on disk " + s.drive_name + s.subdirectory_name;
    };
    t.indented_disk_messages = true;
    t.report = TrapReport::ModuleThenNumberNoteFirst;
    t.bail_out_line = "  4 - Bail out of this program (ie. give up and lose data)";
    return t;
}

TrapVariant five_bar_main_trap_variant(const MainModuleHooks& h) {
    return main_form("    Error encountered in main module PENTRIK", h);
}

TrapVariant six_bar_main_trap_variant(const MainModuleHooks& h) {
    TrapVariant t = main_form("  Error encountered in main module HEXRIK", h);
    t.spacing = PromptSpacing::TwoBeforeFirstOneBeforeRepeat;
    return t;
}

TrapVariant engine_main_trap_variant(const MainModuleHooks& h) {
    TrapVariant t = main_form("   Error encountered in main module ENGINE", h);
    t.report = TrapReport::ModuleThenNumberNoteFirstFiguresInLine;
    t.spacing = PromptSpacing::TwoBeforeFirstOneBeforeRepeat;
    return t;
}

TrapVariant cam_main_trap_variant(const MainModuleHooks& h) {
    TrapVariant t = main_form("   Error encountered in main module LOBRIKS", h);
    t.report = TrapReport::ModuleThenNumberNoteFirst;
    t.spacing = PromptSpacing::TwoBeforeFirst;
    return t;
}

TrapVariant dynamics_solver_trap_variant(platform::Trap* trap) {
    TrapVariant t = retrying_sub_form("               Trapped in module Zarksub2", trap);
    t.spacing = PromptSpacing::BlankBeforeEvery;
    return t;
}

TrapVariant engine_sub_trap_variant(platform::Trap* trap) {
    TrapVariant t = retrying_sub_form("              Trapped in module ENGISUBS", trap);
    t.spacing = PromptSpacing::TwoBeforeFirstOneBeforeRepeat;
    t.retry_line = "  2 - Resume where error occurred (i.e., try again)";
    t.next_line = "  3 - Resume at next statement (i.e., ignore and proceed)";
    t.bail_out_line = "  4 - Bail out of this program (i.e., give up)";
    return t;
}

TrapVariant camsubs_trap_variant(platform::Trap* trap) {
    TrapVariant t = cam_sub_form("             Trapped in module CAMSUBS", trap);
    t.report = TrapReport::NumberAndModuleThenMemory;
    t.spacing = PromptSpacing::BlankBeforeEvery;
    return t;
}

TrapVariant portsubs_trap_variant(platform::Trap* trap) {
    TrapVariant t = cam_sub_form("             Trapped in module PORTSUBS", trap);
    t.report = TrapReport::NumberThenModuleThenMemory;
    t.spacing = PromptSpacing::TwoBeforeFirstOneBeforeRepeat;
    return t;
}

}  // namespace mech
