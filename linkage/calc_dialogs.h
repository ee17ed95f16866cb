// The calculation dialogs that the four linkage programs share: calculation mode,
// assembly mode, crank-angle range, time range, crank speed, crank acceleration
// and crank angle at time zero; the too-many-points message; the line a step
// shows while it is solved; the report of a crank position where the links
// cannot connect, which zeroes that step of the result tables; and the
// continue-or-abort question. Called by each linkage
// program's CALCULATE and solver. Every value is the caller's: each dialog shows
// the current value as the default and writes the answer back.
#pragma once
#include <string>

#include "platform/table.h"

namespace mech {

// The point limit that every module of a linkage program shares; each program
// stores its own limit here at start (four-bar 180, dynamics 180, six-bar 120,
// geared five-bar 360). The too-many-points message shows it.
extern float shared_point_limit;

// Point tables hold (step, 2 * point + component): component 0 is x, 1 is y.
inline int point_column(int point, int component) { return 2 * point + component; }

// "Calculating Position, Velocity and Acceleration" at row 12, column 12, and
// " For Step " with the step at row 14, column 25, three blanks after it, and
// then a new line when end_line is set.
void show_step_line(float step, bool end_line);

// Mode 1 one position, 2 time steps (constant alpha2), 3 crank angles (constant
// omega2); 0 when the user aborts. An empty answer keeps the mode.
void choose_calculation_mode(float& mode);

// The sign and text of an assembly code: 1 OPEN (sign -1), any other CROSSED (+1).
void set_assembly_from_code(float code, float& assembly_sign, std::string& text);

// Code 1 OPEN (sign -1), 2 CROSSED (sign +1), any other taken as 1; stage >= 0
// shows a stage line (stage + 1).
void choose_assembly_mode(float& code, float& assembly_sign, std::string& text, float stage);

// Crank-angle range in degrees: the texts are the master copy, the radian values
// are recomputed from them. Asked again while the step count exceeds point_limit
// or is below 0 (no step lies between the initial and the final angle).
void enter_crank_angle_range(float point_limit, float& start, std::string& start_text,
                             float& final_angle, std::string& final_text, float& step,
                             std::string& step_text, float& step_count);

// Time range in seconds; the range texts become the three times in free format.
// Asked again, as the crank-angle range, while the step count does not fit.
void enter_time_range(float point_limit, float& start, float& finish, float& step,
                      std::string& start_text, std::string& final_text, std::string& step_text,
                      float& step_count);

void enter_crank_omega(float& omega2);  // rad/s
void enter_crank_alpha(float& alpha2);  // rad/s^2
void enter_initial_crank_angle(float& theta2);  // rad, asked in degrees

// A beep and "Your Angle steps are too small - Have > " with shared_point_limit.
void report_too_many_points();

// "Linkage Cannot Connect or is Indeterminate at Theta2 = ..." and row `step` of
// the tables zeroed; the theta2 cell holds the crank angle in degrees. The point
// tables are zeroed for points 0..2 and, in velocities and accelerations, 3 up to
// last_point. velocity_ratio and mechanical_advantage use column 0.
void report_cannot_connect(
    float theta2, float step, float last_point, platform::Table2<float>& link_angles,
    platform::Table2<float>& link_omegas, platform::Table2<float>& link_alphas,
    platform::Table2<float>& point_positions, platform::Table2<float>& point_velocities,
    platform::Table2<float>& point_accelerations, platform::Table2<float>& velocity_ratio,
    platform::Table2<float>& mechanical_advantage);

// Continue (empty answer, flag 0) or abort (1, flag 1).
void ask_continue_after_problem(float& abort_flag);

}  // namespace mech
