// The synthesis module (SYNTHSUB) of the four-bar analyser: two- and three-
// position motion synthesis of a four-bar linkage built from two dyads, the
// circle-point and centre-point circles, the conversion of the dyads into the
// design's link lengths, coupler point and pivots, and the module's error trap.
// Input item 8 calls synthesis_menu; the shell installs the trap at start; the
// circle plot reads the circles from fb().circle_table.
#pragma once
#include <string>

#include "common/error_trap.h"
#include "platform/failure.h"
#include "platform/table.h"

namespace quadrik {

// The two dyads in position 1: W from O2 to the crank pin A, Z from A to the
// coupler point (the left dyad); U from O4 to the rocker pin B, S from B to the
// coupler point (the right dyad).
struct SynthesisDyads {
    float wx = 0, wy = 0, zx = 0, zy = 0;
    float ux = 0, uy = 0, sx = 0, sy = 0;
};

// The module's own data: the dyads, the four loci of the circle run (rows 0 O2,
// 1 A, 2 O4, 3 B; points 1..10) and the module's copy of the failure number.
struct SynthesisModule {
    SynthesisDyads dyads;
    platform::Table2<float> px{3, 10};
    platform::Table2<float> py{3, 10};
    // The assumed values of two-position synthesis: the initial angles of links 2
    // and 4 and of the two coupler vectors (method 1), the lengths of Z and S
    // (method 2); degrees and the user's length unit.
    float theta = 0, phi = 0, sigma = 0, xi = 0, z_length = 0, s_length = 0;
    float error_code = 0;
};

SynthesisModule& synth();

// An angle of the module in degrees as the argument of a trigonometric function:
// times the double value of 3.141592654 / 180.
constexpr double synthesis_radians_per_degree = 3.141592654 / 180;
inline double synthesis_radians(double degrees) { return degrees * synthesis_radians_per_degree; }
// The unit shown after an angle at the module's value prompts.
inline constexpr const char* synthesis_degree_unit = " degrees  ";

// The whole dialog and calculation of one synthesis; the type chosen (1 to 4) is
// stored in synthesis_type (an empty answer at the type menu leaves it as it was
// and returns true). Returns false when the values admit no linkage (a zero
// divisor, a singular system, no real pivot solution): the user has been told
// and the design, the synthesis data and the type are as they were before.
bool synthesis_menu(const std::string& length_unit, float& synthesis_type);

// One dyad of two-position synthesis (method 1: both angles given; method 2: the
// second vector's length and angle given). False on a zero determinant, after
// the divisor message; the outputs are then left as they were (method 2 has set
// the second vector already).
bool solve_two_position_dyad(int method, float first_angle, float second_angle, float link_rotation,
                             float& length, float& first_x, float& first_y, float& second_x,
                             float& second_y);

// Both dyads of three-position synthesis from the synthesis data, and their
// report. False (with nothing reported and the dyads as they were) when either
// system is singular.
bool solve_three_position_dyads(const std::string& length_unit, int synthesis_type);

// One pass of both three-position systems: each dyad whose system is regular is
// stored; the report is shown when both are, or always with report_partial.
struct ThreePositionPass {
    bool left = false, right = false;
};
ThreePositionPass solve_three_position_pass(bool report_partial);

// The link rotations at positions 2 and 3 for a specified fixed pivot (pivot 2:
// O2 with beta2 and beta3; pivot 4: O4 with gamma2 and gamma3); asks the pivot
// first. False when there is no real solution (after its message); the rotations
// are then left as they were.
bool pivot_input_angles(const std::string& length_unit, int pivot, float& x, float& y,
                        float& rotation2, float& rotation3);

// The fixed-pivot dialog.
void enter_fixed_pivot(int pivot, const std::string& length_unit, float& x, float& y);

// The circle-point and centre-point circles (type 4) after the precision points
// and coupler rotations are entered: asks beta2 and gamma2, runs the ten passes of
// each end and fits the four circles into fb().circle_table. False when a
// defining pass or a circle fit is singular; circle_table is then unchanged.
bool synthesis_circles();

// Link lengths, coupler point, pivots and crank angles of the design from the
// dyads, with their report and a key. False (the design unchanged, nothing
// reported) when the user went on past a failure of the conversion.
bool dyads_to_four_bar(int synthesis_type);

// Tells the user why (when the reason is not empty) no linkage came out of the
// synthesis and that the current design is kept, then waits for a key.
void report_no_linkage(const std::string& reason);
// The same for the circles: none can be made, the current circles are kept.
void report_no_circles(const std::string& reason);

// --- the module's trap -------------------------------------------------------------
platform::Trap& synthesis_trap();
const mech::TrapVariant& synthesis_trap_variant();
platform::TrapAction synthesis_error_trap(int code);
// Answer 4 of the recovery menu: ends the program in order.
[[noreturn]] void synthesis_bail_out();

}  // namespace quadrik
