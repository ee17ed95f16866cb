// CALCULATE of the six-bar analyser: the mode and the two assembly dialogs, and
// the three calculation modes that clear the result tables and run the two-stage
// step for each row. Called by the main menu and the input menu.
#include "common/numeric.h"
#include "common/prompts.h"
#include "hexrik/calculate.h"
#include "hexrik/design.h"
#include "hexrik/menu_items.h"
#include "hexrik/solver.h"
#include "linkage/calc_dialogs.h"
#include "linkage/crank_runs.h"
#include "platform/console.h"

namespace hexrik {

namespace {

// Every run starts from empty tables with the abort flag clear: a cell that a
// step leaves unwritten shows 0, and the results count only once a step of this
// run has completed both stages.
// The previous run's results end before the run's dialogs, which change the
// range and the step count: a run abandoned there leaves none that the new range
// would mislabel. The rows are cleared again, on the zeroing screen, once the
// dialogs are done.
void drop_previous_results() {
    SixBarModule& m = hx();
    m.results.clear();
    m.results_valid_flag = 0;
    m.calculation_abort_flag = 0;
}

void begin_run() {
    six_bar_clear_results();
    drop_previous_results();
    pc::cls();
}

// After each step of a range: on abort the run stops and leaves no results.
bool run_aborted() {
    SixBarModule& m = hx();
    if (m.calculation_abort_flag != 1) return false;
    m.calculation_abort_flag = 0;
    m.results_valid_flag = 0;
    return true;
}

}  // namespace

void six_bar_clear_results() {
    pc::cls();
    pc::locate(12, 10);
    pc::print("Zeroing all results of previous calculations - Please wait");
    hx().results.clear();
}

void six_bar_calculate() {
    TwoStageDesign& d = hx().design;
    pc::cls();
    const float old_mode = d.calculation_mode;
    mech::choose_calculation_mode(d.calculation_mode);
    if (d.calculation_mode == 0) {
        d.calculation_mode = old_mode;
        return;
    }
    mech::choose_assembly_mode(d.stage_one.code, d.stage_one.sign, d.stage_one.text, 0);
    mech::choose_assembly_mode(d.stage_two.code, d.stage_two.sign, d.stage_two.text, 1);
    if (d.calculation_mode == 1) six_bar_calculate_one_position();
    else if (d.calculation_mode == 2) six_bar_calculate_time_steps();
    else if (d.calculation_mode == 3) six_bar_calculate_crank_angles();
}

void six_bar_calculate_one_position() {
    SixBarModule& m = hx();
    TwoStageDesign& d = m.design;
    drop_previous_results();
    mech::enter_initial_crank_angle(d.motion.theta2_at_time_zero);
    mech::enter_crank_omega(d.motion.omega2);
    mech::enter_crank_alpha(d.motion.alpha2);
    begin_run();
    m.six_bar_step_count = 0;
    m.six_bar_step_index = 0;
    d.omega2_current = d.motion.omega2;
    d.theta2_current = d.motion.theta2_at_time_zero;
    six_bar_solve_step();
    run_aborted();
}

void six_bar_calculate_time_steps() {
    SixBarModule& m = hx();
    TwoStageDesign& d = m.design;
    drop_previous_results();
    mech::enter_time_run(d.motion, m.six_bar_step_count);
    begin_run();
    mech::run_time_steps(d.motion, m.six_bar_step_count, [&](int i, float theta2, float omega2) {
        m.six_bar_step_index = static_cast<float>(i);
        d.omega2_current = omega2;
        d.theta2_current = theta2;
        six_bar_solve_step();
        return run_aborted();
    });
}

void six_bar_calculate_crank_angles() {
    SixBarModule& m = hx();
    TwoStageDesign& d = m.design;
    drop_previous_results();
    mech::enter_crank_angle_run(d.motion, m.crank_angle_step_text, m.six_bar_step_count);
    d.omega2_current = d.motion.omega2;
    d.theta2_current = d.motion.range_start;
    begin_run();
    mech::run_crank_angle_steps(d.motion, m.six_bar_step_count, d.theta2_current, [&](int i) {
        m.six_bar_step_index = static_cast<float>(i);
        six_bar_solve_step();
        return run_aborted();
    });
}

}  // namespace hexrik
