// CALCULATE of the geared five-bar analyser: the mode and assembly dialogs and
// the three calculation modes (one position, time steps, crank angles) that run
// the solver step for each row of the result tables.
#include "pentrik/calculate.h"

#include "common/numeric.h"
#include "common/prompts.h"
#include "linkage/calc_dialogs.h"
#include "linkage/crank_runs.h"
#include "platform/console.h"
#include "platform/numfmt.h"
#include "pentrik/design.h"
#include "pentrik/menu_items.h"
#include "pentrik/solver.h"

namespace pentrik {

namespace {

// Every run starts from empty tables, with no results and no abort pending: the
// results count as valid only once a step of this run has been stored. It starts
// before the run's dialogs, which change the range and the step count: a run
// abandoned there leaves no rows that the new range would mislabel.
void begin_run() {
    FiveBarModule& m = gm();
    m.results.clear();
    m.results_valid_flag = 0;
    m.calculation_abort_flag = 0;
}

// After a step that cannot connect, the continue-or-abort question; true when the
// user aborts (the run then ends and leaves no results).
bool run_aborted(bool solved) {
    FiveBarModule& m = gm();
    if (solved) return false;
    mech::ask_continue_after_problem(m.calculation_abort_flag);
    if (m.calculation_abort_flag != 1) return false;
    m.calculation_abort_flag = 0;
    m.results_valid_flag = 0;
    return true;
}

}  // namespace

void five_bar_calculate() {
    FiveBarModule& m = gm();
    GearedDesign& d = m.design;
    if (m.must_reinput_flag == 1) {
        pc::println("You must re-input data before calculating - use # 1 on main menu");
        mech::press_any_key();
        return;
    }
    const float old_mode = d.calculation_mode;
    mech::choose_calculation_mode(d.calculation_mode);
    if (d.calculation_mode == 0) {
        d.calculation_mode = old_mode;
        return;
    }
    mech::choose_assembly_mode(d.assembly_code, d.assembly_sign, d.assembly_text, -1);
    five_bar_rerun_calculation();
}

void five_bar_rerun_calculation() {
    const float mode = gm().design.calculation_mode;
    if (mode == 1) five_bar_calculate_one_position();
    else if (mode == 2) five_bar_calculate_time_steps();
    else if (mode == 3) five_bar_calculate_crank_angles();
}

void five_bar_calculate_one_position() {
    FiveBarModule& m = gm();
    GearedDesign& d = m.design;
    begin_run();
    mech::enter_initial_crank_angle(d.motion.theta2_at_time_zero);
    mech::enter_crank_omega(d.motion.omega2);
    mech::enter_crank_alpha(d.motion.alpha2);
    m.step_index = 0;
    m.last_step_index = 0;
    pc::cls();
    m.step.omega2 = d.motion.omega2;
    m.step.theta2 = d.motion.theta2_at_time_zero;
    d.motion.range_start_text = platform::format_free_number(static_cast<float>(
        static_cast<double>(d.motion.theta2_at_time_zero) * m.degrees_per_radian));
    d.motion.range_final_text = d.motion.range_start_text;
    d.motion.range_step_text = std::string(1, '0');
    five_bar_solve_step();
}

void five_bar_calculate_time_steps() {
    FiveBarModule& m = gm();
    GearedDesign& d = m.design;
    begin_run();
    mech::enter_time_run(d.motion, m.last_step_index);
    pc::cls();
    mech::run_time_steps(d.motion, m.last_step_index, [&](int i, float theta2, float omega2) {
        m.step_index = static_cast<float>(i);
        m.step.omega2 = omega2;
        m.step.theta2 = theta2;
        return run_aborted(five_bar_solve_step());
    });
}

void five_bar_calculate_crank_angles() {
    FiveBarModule& m = gm();
    GearedDesign& d = m.design;
    begin_run();
    mech::enter_crank_angle_run(d.motion, m.crank_angle_step_text, m.last_step_index);
    m.step.omega2 = d.motion.omega2;
    m.step.theta2 = d.motion.range_start;
    pc::cls();
    mech::run_crank_angle_steps(d.motion, m.last_step_index, m.step.theta2, [&](int i) {
        m.step_index = static_cast<float>(i);
        return run_aborted(five_bar_solve_step());
    });
}

}  // namespace pentrik
