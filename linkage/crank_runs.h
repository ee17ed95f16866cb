// The dialogs and the step loops of the time-step and crank-angle runs of a
// linkage program's CALCULATE: the dialogs write the answers into the crank
// motion of the program's design record; the loops hand each step's crank angle
// and speed to the program's own solving of a step; the step of the last
// crank-angle range, which the range dialog offers in place of a step of 0.
// Called by the four-bar, six-bar and geared five-bar programs' CALCULATE and
// examples (and the four-bar's synthesis); the range dialog, the last step and the
// crank angle of a step also by the dynamics program's CALCULATE, examples and
// BALANCE.
#pragma once

#include <string>

#include "common/numeric.h"
#include "linkage/calc_dialogs.h"
#include "linkage/record_blocks.h"
#include "platform/numfmt.h"

namespace mech {

// Time range, crank angle at time zero, crank speed and acceleration.
inline void enter_time_run(CrankMotion& d, float& step_count) {
    enter_time_range(shared_point_limit, d.time_start, d.time_final, d.time_step,
                     d.range_start_text, d.range_final_text, d.range_step_text, step_count);
    enter_initial_crank_angle(d.theta2_at_time_zero);
    enter_crank_omega(d.omega2);
    enter_crank_alpha(d.alpha2);
}

// The step of the last crank-angle range, which each program keeps in its module:
// the built-in examples, the range dialog and any other range the program sets in
// degrees leave their step there, unless it reads as 0 (a one-position run's step,
// or a 0 the user typed).
inline void remember_crank_angle_step(const std::string& step_text, std::string& last_step_text) {
    if (platform::text_to_number(step_text) != 0) last_step_text = step_text;
}

// The crank-angle range dialog on the design's range items. It never offers a
// step that reads as 0, as a one-position run leaves the range texts (theta2,
// theta2, "0") and a design file saved after one stores them: it offers
// last_step_text instead. A 0 typed in the dialog is the user's and still gets
// its division by zero.
inline void enter_design_crank_angle_range(CrankMotion& d, std::string& last_step_text,
                                           float& step_count) {
    if (platform::text_to_number(d.range_step_text) == 0) d.range_step_text = last_step_text;
    enter_crank_angle_range(shared_point_limit, d.range_start, d.range_start_text, d.range_final,
                            d.range_final_text, d.range_step, d.range_step_text, step_count);
    remember_crank_angle_step(d.range_step_text, last_step_text);
}

// Crank-angle range and crank speed; the crank does not accelerate.
inline void enter_crank_angle_run(CrankMotion& d, std::string& last_step_text, float& step_count) {
    enter_design_crank_angle_range(d, last_step_text, step_count);
    enter_crank_omega(d.omega2);
    d.alpha2 = 0;
}

// Steps 0 to last at the times time_start, time_start + time_step, ... (summed in
// single precision): solve_step(i, theta2, omega2) gets the crank angle and speed
// of constant acceleration at that time and returns true to stop the run.
template <class SolveStep>
void run_time_steps(const CrankMotion& d, float last, SolveStep&& solve_step) {
    float t = d.time_start;
    for (int i = 0; i <= last; ++i) {
        const float omega2 = line_value(t, d.alpha2, d.omega2);
        const float theta2 = line_integral(t, d.alpha2, d.omega2, d.theta2_at_time_zero);
        if (solve_step(i, theta2, omega2)) return;
        t = static_cast<float>(static_cast<double>(t) + d.time_step);
    }
}

// The crank angle (rad) of step i of a crank-angle run: the initial angle plus i
// steps, taken in degrees from the range texts (the master copy of the range), so
// that no rounding piles up from step to step and a step meant to lie at 0 is 0.
// Step 0 is the range's start angle itself.
inline float crank_angle_of_step(const std::string& start_text, const std::string& step_text,
                                 int i) {
    const double degrees =
        platform::text_to_number(start_text) + i * platform::text_to_number(step_text);
    return static_cast<float>(degrees / degrees_per_radian);
}

// Steps 0 to last of the crank-angle range: theta2 is set to the crank angle of
// step i, then solve_step(i) solves it and returns true to stop the run.
template <class SolveStep>
void run_crank_angle_steps(const CrankMotion& d, float last, float& theta2,
                           SolveStep&& solve_step) {
    for (int i = 0; i <= last; ++i) {
        theta2 = crank_angle_of_step(d.range_start_text, d.range_step_text, i);
        if (solve_step(i)) return;
    }
}

}  // namespace mech
