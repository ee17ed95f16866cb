// CALCULATE of the four-bar analyser: the mode and assembly dialogs, the toggle
// report of a non-Grashof linkage, and the three calculation modes that run the
// solver step for each row of the result tables.
#include "quadrik/calculate.h"

#include "common/numeric.h"
#include "linkage/calc_dialogs.h"
#include "linkage/crank_runs.h"
#include "linkage/geometry.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/menu_items.h"
#include "quadrik/solver.h"

namespace quadrik {

namespace {


// Every run starts from empty tables: a cell that a step leaves unwritten shows
// 0, never a value of another step or of an earlier run; the results count as
// valid only once a step of this run has been stored. It starts before the run's
// dialogs, which change the range and the step count: a run abandoned there
// leaves no rows that the new range would mislabel.
void begin_run() {
    FourBarModule& m = fb();
    m.results.clear();
    m.results_valid_flag = 0;
    m.calculation_abort_flag = 0;
    m.reference_pose = {};
}

// After each step of a range: on abort the run stops and leaves no results.
bool run_aborted() {
    FourBarModule& m = fb();
    if (m.calculation_abort_flag != 1) return false;
    m.calculation_abort_flag = 0;
    m.results_valid_flag = 0;
    return true;
}

}  // namespace

void four_bar_calculate() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    pc::cls();
    const float old_mode = d.calculation_mode;
    mech::choose_calculation_mode(d.calculation_mode);
    if (d.calculation_mode == 0) {
        d.calculation_mode = old_mode;
        return;
    }
    mech::choose_assembly_mode(d.assembly_code, d.assembly_sign, d.assembly_text, -2);
    if (d.grashof_flag == "N") {
        float toggle1 = 0, toggle2 = 0;
        mech::report_toggle_angles(m.four_bar_link_lengths, toggle1, toggle2);
    }
    if (d.calculation_mode == 1) four_bar_calculate_one_position();
    else if (d.calculation_mode == 2) four_bar_calculate_time_steps();
    else if (d.calculation_mode == 3) four_bar_calculate_crank_angles();
}

void four_bar_calculate_one_position() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    begin_run();
    mech::enter_initial_crank_angle(d.motion.theta2_at_time_zero);
    mech::enter_crank_omega(d.motion.omega2);
    mech::enter_crank_alpha(d.motion.alpha2);
    m.four_bar_step_count = 0;
    m.four_bar_step_index = 0;
    pc::cls();
    d.omega2_current = d.motion.omega2;
    d.theta2_current = d.motion.theta2_at_time_zero;
    d.motion.range_start_text = mech::degree_text(d.motion.theta2_at_time_zero);
    d.motion.range_final_text = d.motion.range_start_text;
    d.motion.range_step_text =
        std::string(1, '0');  // a literal here draws a false -Wrestrict from GCC 12
    four_bar_solve_step();
}

void four_bar_calculate_time_steps() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    begin_run();
    mech::enter_time_run(d.motion, m.four_bar_step_count);
    pc::cls();
    mech::run_time_steps(d.motion, m.four_bar_step_count, [&](int i, float theta2, float omega2) {
        m.four_bar_step_index = static_cast<float>(i);
        d.omega2_current = omega2;
        d.theta2_current = theta2;
        four_bar_solve_step();
        return run_aborted();
    });
}

void four_bar_calculate_crank_angles() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    begin_run();
    mech::enter_crank_angle_run(d.motion, m.crank_angle_step_text, m.four_bar_step_count);
    d.omega2_current = d.motion.omega2;
    d.theta2_current = d.motion.range_start;
    pc::cls();
    mech::run_crank_angle_steps(d.motion, m.four_bar_step_count, d.theta2_current, [&](int i) {
        m.four_bar_step_index = static_cast<float>(i);
        four_bar_solve_step();
        return run_aborted();
    });
}

}  // namespace quadrik
