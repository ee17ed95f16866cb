// CALCULATE of the dynamics analyser: the mode and assembly dialogs, the range
// and crank-motion dialogs of the three modes, the steps of the run and the
// torque statistics of the unbalanced linkage.
#include "torvalex/calculate.h"

#include "common/numeric.h"
#include "linkage/calc_dialogs.h"
#include "linkage/crank_runs.h"
#include "platform/console.h"
#include "torvalex/design.h"
#include "torvalex/error_trap.h"
#include "torvalex/solver.h"

namespace torvalex {

std::string round2_degree_text(float radians) {
    return platform::format_free_number(
        mech::round2(static_cast<float>(radians * mech::degrees_per_radian)));
}

namespace {

// The crank motion of every step of a run.
struct CrankStep {
    float theta2 = 0, omega2 = 0, alpha2 = 0;
};

// The results of a run that did not end are not valid, nor anything made from them.
void invalidate_results() {
    DynamicsModule& m = tv();
    m.results_valid_flag = 0;
    m.flywheel_done_flag = 0;
    m.balanced_results_flag = 0;
    m.balance_state = 1;
}

// Every run starts from empty rows and a cleared abort flag: a row the run
// leaves unwritten shows 0, never a value of an earlier run. It starts before the
// run's dialogs, which change the range and the step count: a run abandoned there
// leaves no results that the new range would mislabel.
void begin_run() {
    DynamicsModule& m = tv();
    DynamicsResults& t = m.results;
    for (auto* table :
         {&t.dynamics_link_angles, &t.dynamics_link_omegas, &t.dynamics_link_alphas,
          &t.dynamics_point_velocities, &t.dynamics_point_accelerations,
          &t.dynamics_point_positions, &t.dynamics_velocity_ratio, &t.dynamics_mechanical_advantage,
          &t.dynamics_pin_forces, &t.counterweight_pin_forces, &t.balanced_pin_forces,
          &t.dynamics_link_torques, &t.counterweight_link_torques, &t.balanced_link_torques})
        table->fill(0.0f);
    m.calculation_abort_flag = 0;
    invalidate_results();
}

// Runs steps 0..N, the step function giving each step's crank motion. True when
// the run reached its end (the user did not abort after a failed step).
template <class StepMotion>
bool run_steps(StepMotion&& motion) {
    DynamicsModule& m = tv();
    const float count = m.design.step_count;
    for (int i = 0; i <= count; ++i) {
        const CrankStep s = motion(i);
        solve_design_step(static_cast<float>(i), s.theta2, s.omega2, s.alpha2);
        if (m.calculation_abort_flag == 1) {
            m.calculation_abort_flag = 0;
            invalidate_results();
            return false;
        }
    }
    return true;
}

// After the last step: the statistics of state 1 and valid results. A range of
// no steps (a step count below 0) stored no row and leaves the results invalid.
void finish_run() {
    DynamicsModule& m = tv();
    if (m.design.step_count < 0) return;
    store_torque_statistics(1, m.results.dynamics_link_torques);
    m.results_valid_flag = 1;
}

void run_one_position() {
    DynamicsDesign& d = tv().design;
    begin_run();
    mech::enter_initial_crank_angle(d.motion.theta2_at_time_zero);
    mech::enter_crank_omega(d.motion.omega2);
    mech::enter_crank_alpha(d.motion.alpha2);
    pc::cls();
    d.step_count = 0;
    const bool done = run_steps([&](int) {
        return CrankStep{d.motion.theta2_at_time_zero, d.motion.omega2, d.motion.alpha2};
    });
    d.motion.range_start_text = round2_degree_text(d.motion.theta2_at_time_zero);
    d.range_shown_text = d.motion.range_start_text;
    d.motion.range_final_text = d.motion.range_start_text;
    d.motion.range_step_text = std::string(1, '0');
    if (done) finish_run();
}

void run_time_steps() {
    DynamicsDesign& d = tv().design;
    begin_run();
    mech::enter_time_range(mech::shared_point_limit, d.motion.time_start, d.motion.time_final,
                           d.motion.time_step, d.motion.range_start_text, d.motion.range_final_text,
                           d.motion.range_step_text, d.step_count);
    mech::enter_initial_crank_angle(d.motion.theta2_at_time_zero);
    d.range_shown_text = round2_degree_text(d.motion.theta2_at_time_zero);
    mech::enter_crank_omega(d.motion.omega2);
    mech::enter_crank_alpha(d.motion.alpha2);
    pc::cls();
    float t = d.motion.time_start;
    const bool done = run_steps([&](int i) {
        if (i > 0) t = static_cast<float>(static_cast<double>(t) + d.motion.time_step);
        return CrankStep{
            mech::line_integral(t, d.motion.alpha2, d.motion.omega2, d.motion.theta2_at_time_zero),
            mech::line_value(t, d.motion.alpha2, d.motion.omega2), d.motion.alpha2};
    });
    if (done) finish_run();
}

void run_crank_angles() {
    DynamicsDesign& d = tv().design;
    begin_run();
    mech::enter_design_crank_angle_range(d.motion, tv().crank_angle_step_text, d.step_count);
    d.range_shown_text = d.motion.range_start_text;
    mech::enter_crank_omega(d.motion.omega2);
    d.motion.alpha2 = 0;
    pc::cls();
    const bool done = run_steps([&](int i) {
        return CrankStep{
            mech::crank_angle_of_step(d.motion.range_start_text, d.motion.range_step_text, i),
            d.motion.omega2, 0};
    });
    if (done) finish_run();
}

}  // namespace

void store_torque_statistics(float state, const platform::Table2<float>& torques) {
    DynamicsModule& m = tv();
    DynamicsResults& t = m.results;
    const float last = m.design.step_count;
    for (int k = 0; k <= 3; ++k) {
        m.link_or_point_choice = static_cast<float>(k);
        main_trap().run([&] {
            float mean = 0, rms = 0;
            mech::column_mean(0, last, torques, static_cast<float>(k), mean);
            mech::column_rms(0, last, torques, static_cast<float>(k), rms);
            platform::check_results(mean, rms);
            t.torque_average(state, static_cast<float>(k)) = mean;
            t.torque_rms(state, static_cast<float>(k)) = rms;
        });
    }
    m.link_or_point_choice = 4;
}

void dynamics_rerun_calculation() {
    DynamicsDesign& d = tv().design;
    mech::choose_assembly_mode(d.assembly_code, d.assembly_sign, d.assembly_text, -2);
    if (d.calculation_mode == 1) run_one_position();
    else if (d.calculation_mode == 2) run_time_steps();
    else if (d.calculation_mode == 3) run_crank_angles();
}

void dynamics_calculate() {
    DynamicsDesign& d = tv().design;
    pc::cls();
    const float kept_mode = d.calculation_mode;
    mech::choose_calculation_mode(d.calculation_mode);
    if (d.calculation_mode == 0) {
        d.calculation_mode = kept_mode;
        return;
    }
    dynamics_rerun_calculation();
}

}  // namespace torvalex
