// The cam designer's traps as members of the shared trap family: the LOBRIKS,
// CAMSUBS and PORTSUBS variants as data, and on this program's trap objects.
// Installed by the shell at start-up.
#include "lobriks/error_trap.h"

#include "lobriks/design.h"

namespace mech {

namespace {

// The form of the program's two other modules: COMSUB1's disk handling, the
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

TrapVariant cam_main_trap_variant(const MainModuleHooks& h) {
    TrapVariant t = main_module_form("   Error encountered in main module LOBRIKS", h);
    t.report = TrapReport::ModuleThenNumberNoteFirst;
    t.spacing = PromptSpacing::TwoBeforeFirst;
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

namespace lobriks {

namespace {

std::string screen_mode() { return cam().config.screen_mode; }

}  // namespace

const mech::TrapVariant& cam_main_variant() {
    static const mech::TrapVariant v =
        mech::cam_main_trap_variant({&main_trap(), [] { return cam().design_file_name; },
                                     screen_mode, [] { cam_end_program(); }});
    return v;
}

const mech::TrapVariant& camsubs_variant() {
    static const mech::TrapVariant v = mech::camsubs_trap_variant(&camsubs_trap());
    return v;
}

namespace {

const mech::TrapVariant& portsubs_variant() {
    static const mech::TrapVariant v = mech::portsubs_trap_variant(&portsubs_trap());
    return v;
}

}  // namespace

platform::Trap& main_trap() {
    static platform::Trap t;
    return t;
}
platform::Trap& camsubs_trap() {
    static platform::Trap t;
    return t;
}
platform::Trap& portsubs_trap() {
    static platform::Trap t;
    return t;
}

platform::TrapAction cam_error_trap(int code) { return mech::run_trap(cam_main_variant(), code); }
platform::TrapAction camsubs_error_trap(int code) {
    return mech::run_trap(camsubs_variant(), code);
}
platform::TrapAction portsubs_error_trap(int code) {
    return mech::run_trap(portsubs_variant(), code);
}

void install_cam_error_trap() { main_trap().install(cam_error_trap); }
void install_camsubs_error_trap() { camsubs_trap().install(camsubs_error_trap); }
void install_portsubs_error_trap() { portsubs_trap().install(portsubs_error_trap); }

void cam_end_program() { mech::end_program_in_order(&main_trap(), screen_mode); }

}  // namespace lobriks
