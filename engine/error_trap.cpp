// The engine analyser's traps as members of the shared trap family: the main
// module's (ENGINE) and ENGISUB2's (ENGISUBS) variants as data and the program's
// own, their installation and program ends. Called by the shell at start-up and by
// every guarded statement.
#include "engine/error_trap.h"

#include "common/shared.h"
#include "engine/design.h"

namespace mech {

TrapVariant engine_main_trap_variant(const MainModuleHooks& h) {
    TrapVariant t = main_module_form("   Error encountered in main module ENGINE", h);
    t.report = TrapReport::ModuleThenNumberNoteFirstFiguresInLine;
    t.spacing = PromptSpacing::TwoBeforeFirstOneBeforeRepeat;
    return t;
}

TrapVariant engine_sub_trap_variant(platform::Trap* trap) {
    TrapVariant t = retrying_sub_module_form("              Trapped in module ENGISUBS", trap);
    t.spacing = PromptSpacing::TwoBeforeFirstOneBeforeRepeat;
    t.retry_line = "  2 - Resume where error occurred (i.e., try again)";
    t.next_line = "  3 - Resume at next statement (i.e., ignore and proceed)";
    t.bail_out_line = "  4 - Bail out of this program (i.e., give up)";
    return t;
}

}  // namespace mech

namespace engine {

namespace {
std::string screen_mode() { return mech::session().shared_screen_mode; }
}  // namespace

platform::Trap& main_trap() {
    static platform::Trap t;
    return t;
}

platform::Trap& sub_trap() {
    static platform::Trap t;
    return t;
}

const mech::TrapVariant& engine_trap_variant() {
    static const mech::TrapVariant v = mech::engine_main_trap_variant(
        {&main_trap(), [] { return em().file_name; }, screen_mode, [] { engine_end_program(); }});
    return v;
}

const mech::TrapVariant& engine_sub_trap_variant() {
    static const mech::TrapVariant v = [] {
        mech::TrapVariant t = mech::engine_sub_trap_variant(&sub_trap());
        t.bail_out = [] { engine_sub_bail_out(); };
        return t;
    }();
    return v;
}

platform::TrapAction engine_error_trap(int code) {
    return mech::run_trap(engine_trap_variant(), code);
}

platform::TrapAction engine_sub_error_trap(int code) {
    return mech::run_trap(engine_sub_trap_variant(), code);
}

void install_engine_error_trap() { main_trap().install(engine_error_trap); }
void install_engine_sub_error_trap() { sub_trap().install(engine_sub_error_trap); }

void engine_end_program() { mech::end_program_in_order(&main_trap(), screen_mode); }
void engine_sub_bail_out() { mech::end_program_in_order(&sub_trap(), screen_mode); }

}  // namespace engine
