// The dynamics analyser's two traps as variants of the shared trap family, and
// the two program ends. The shell installs the traps at start-up; the main
// module's items and the solver run their statements through them.
#include "torvalex/error_trap.h"

#include "common/shared.h"
#include "common/trap_variants.h"
#include "torvalex/design.h"

namespace torvalex {

namespace {

std::string own_screen_mode() { return tv().config.screen_mode; }
std::string shared_screen_mode() { return mech::session().shared_screen_mode; }

}  // namespace

platform::Trap& main_trap() {
    static platform::Trap t;
    return t;
}

platform::Trap& solver_trap() {
    static platform::Trap t;
    return t;
}

const mech::TrapVariant& dynamics_trap_variant() {
    static const mech::TrapVariant v = mech::dynamics_main_trap_variant(
        {&main_trap(), [] { return tv().file_name; }, own_screen_mode, [] { dynamics_end_program(); }});
    return v;
}

const mech::TrapVariant& dynamics_solver_trap_variant() {
    static const mech::TrapVariant v = [] {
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

void dynamics_end_program() { mech::end_program_in_order(&main_trap(), own_screen_mode); }
void dynamics_solver_bail_out() { mech::end_program_in_order(&solver_trap(), shared_screen_mode); }

}  // namespace torvalex
