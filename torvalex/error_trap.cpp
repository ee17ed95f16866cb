// The dynamics analyser's two traps as variants of the shared trap family (their
// data, and the program's own), and the two program ends. The shell installs the
// traps at start-up; the main module's items and the solver run their statements
// through them.
#include "torvalex/error_trap.h"

#include "common/shared.h"
#include "torvalex/design.h"

namespace mech {

// Supplies the wording and behaviour of the two dynamics traps, the trap objects they work on and
// the two ways out of the program. A failure code reaches dynamics_error_trap or
// dynamics_solver_error_trap, which hands it to run_trap with the matching variant. Each variant
// points at its own static trap object and carries the bail-out that ends the program through that
// same object.
TrapVariant dynamics_main_trap_variant(const MainModuleHooks& h) {
    TrapVariant t = main_module_form("  Error encountered in Main Module TORVALEX", h);
    // The file_name hook is copied into the closure, because h need not outlive this call; it is
    // called when the message is built, so the message names the file in use at that moment.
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

TrapVariant dynamics_solver_trap_variant(platform::Trap* trap) {
    TrapVariant t = retrying_sub_module_form("               Trapped in module Zarksub2", trap);
    t.spacing = PromptSpacing::BlankBeforeEvery;
    return t;
}

}  // namespace mech

namespace torvalex {

namespace {

std::string own_screen_mode() { return tv().config.screen_mode; }
std::string shared_screen_mode() { return mech::session().shared_screen_mode; }

}  // namespace

platform::Trap& main_trap() {
    // Created on the first call and kept until exit, so the pointer stored in the variant stays
    // valid.
    static platform::Trap t;
    return t;
}

platform::Trap& solver_trap() {
    static platform::Trap t;
    return t;
}

const mech::TrapVariant& dynamics_trap_variant() {
    static const mech::TrapVariant v =
        mech::dynamics_main_trap_variant({&main_trap(), [] { return tv().file_name; },
                                          own_screen_mode, [] { dynamics_end_program(); }});
    return v;
}

const mech::TrapVariant& dynamics_solver_trap_variant() {
    static const mech::TrapVariant v = [] {
        // The mech:: qualifier is needed: the function of the same name in this namespace takes no
        // argument.
        mech::TrapVariant t = mech::dynamics_solver_trap_variant(&solver_trap());
        t.bail_out = [] { dynamics_solver_bail_out(); };
        return t;
    }();
    return v;
}

platform::TrapAction dynamics_error_trap(int code) {
    return mech::run_trap(dynamics_trap_variant(), code);
}

platform::TrapAction dynamics_solver_error_trap(int code) {
    return mech::run_trap(dynamics_solver_trap_variant(), code);
}

void install_dynamics_error_trap() { main_trap().install(dynamics_error_trap); }
void install_dynamics_solver_error_trap() { solver_trap().install(dynamics_solver_error_trap); }

// The screen mode goes in as a function, not a value; the main module passes its own, the solver
// the shared one.
void dynamics_end_program() { mech::end_program_in_order(&main_trap(), own_screen_mode); }
void dynamics_solver_bail_out() { mech::end_program_in_order(&solver_trap(), shared_screen_mode); }

}  // namespace torvalex
