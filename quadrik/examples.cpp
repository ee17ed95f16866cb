// The built-in example linkages: each sets the geometry, assembly, crank speed,
// range texts and synthesis data of the design and keeps every other field.
// Called by the input menu and, for the test linkage, at start-up.
#include "common/numeric.h"
#include "quadrik/examples.h"

#include <string>

#include "linkage/calc_dialogs.h"
#include "linkage/crank_runs.h"
#include "linkage/geometry.h"
#include "quadrik/design.h"
#include "quadrik/menu_items.h"

namespace quadrik {

namespace {


// The records below are filled by position, so the member order matters: the links stand as L2,
// L3, L4, L1, and a member added in the middle needs its value at the same place in each record.
// Coupler distance and angle appear both as number and as text; load copies both without comparing
// them, so they must agree.
struct Example {
    const char* file_name;
    const char* description;
    const char* grashof_flag;
    float l2, l3, l4, l1;
    float coupler_distance;
    const char* coupler_distance_text;
    float coupler_angle_deg;
    const char* coupler_angle_text;
    float assembly_code;
    float omega2;
    const char *range_start, *range_final, *range_step;
    SynthesisData synthesis;
};

// Copies the record as it stands; the Grashof flag is taken over, not computed. The cognate table
// is left alone, so four_bar_refresh_cognates has to run afterwards to bring row 1 into line with
// the new design.
void load(const Example& e) {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    m.file_name = e.file_name;
    d.description = e.description;
    d.grashof_flag = e.grashof_flag;
    d.l2 = e.l2;
    d.l3 = e.l3;
    d.l4 = e.l4;
    d.l1 = e.l1;
    d.coupler_distance = e.coupler_distance;
    d.coupler_distance_text = e.coupler_distance_text;
    // The records hold degrees and the design radians: 50 becomes about 0.873.
    d.coupler_angle = static_cast<float>(e.coupler_angle_deg / mech::degrees_per_radian);
    d.coupler_angle_text = e.coupler_angle_text;
    d.assembly_code = e.assembly_code;
    // Sign and text are set from the code, so the code has to be in place first.
    mech::set_assembly_from_code(d.assembly_code, d.assembly_sign, d.assembly_text);
    d.motion.omega2 = e.omega2;
    d.motion.range_start_text = e.range_start;
    d.motion.range_final_text = e.range_final;
    d.motion.range_step_text = e.range_step;
    // Has to come after the range step is set, since it is given the new text.
    mech::remember_crank_angle_step(d.motion.range_step_text, m.crank_angle_step_text);
    d.synthesis = e.synthesis;
    // The data listing prints the link lengths from this separate table, which must therefore be
    // kept in step with the design.
    mech::store_link_lengths(d.l2, d.l3, d.l4, d.l1, d.coupler_distance, m.four_bar_link_lengths);
}

// Synthesis data: P21, P31, alpha2/3, beta2/3, gamma2/3, O2, O4, theta2 first and
// last, synthesis coupler angle (angles in degrees).
const Example testlink = {"Testlink",
                          "A Grashof Crank Rocker Linkage",
                          "Y",
                          2,
                          8.625f,
                          7,
                          9.375f,
                          10,
                          "10",
                          50,
                          "50",
                          1,
                          10,
                          "0",
                          "360",
                          "10",
                          {-0.575f, 0.803f, -1.928f, 0.553f, -8.686f, -10.961f, 45, 90, 3.355f,
                           14.972f, -2.264f, -5.279f, 7.111f, -5.279f, 30, 120, 83}};

// Shortest plus longest link is 25 + 62.5 = 87.5, less than the other two together (112.5), and
// the shortest is the crank, so the full range of 0 to 360 can be run. The coupler point lies on
// the coupler line at twice the coupler's length.
const Example hoeckens = {"Hoeckens",
                          "Hoeckens Straight Line Linkage - Grashof Crank Rocker",
                          "Y",
                          25,
                          62.5f,
                          62.5f,
                          50,
                          125,
                          "125",
                          0,
                          "0",
                          1,
                          10,
                          "0",
                          "360",
                          "10",
                          {43.8f, -9.13f, 58.38f, -19.04f, -23.15f, -36.07f, 25, 50, -19.1f,
                           -22.82f, -50, -122.74f, 0, -122.74f, 0, 50, 0}};

// Here 1 + 2 is more than 1 + 1, so the crank cannot turn fully. Coupler and rocker are stretched
// straight where the cosine of theta2 is 0.25, about 75.5 degrees; the final angle of 75 stays
// just short of that.
const Example roberts = {"Roberts",
                         "Roberts Straight Line Linkage - Non-Grashof Double Rocker",
                         "N",
                         1,
                         1,
                         1,
                         2,
                         1,
                         "1",
                         -60,
                         "-60",
                         1,
                         1,
                         "29",
                         "75",
                         "2",
                         {-0.244f, 0.013f, -0.542f, 0.029f, -11.34f, -22.19f, 12, 24, 2, 10,
                          -1.712f, 0.033f, 0.288f, 0.033f, 29, 75, -60}};

// Here 0.625 + 2.5 is more than 1.25 + 1.25, so this crank only swings, to about 46.6 degrees
// either side of zero. The range of -40 to 20 lies within that.
const Example watts = {"Watts",
                       "Watts Straight Line Linkage - Non-Grashof Double Rocker",
                       "N",
                       1.25f,
                       0.625f,
                       1.25f,
                       2.5f,
                       0.375f,
                       ".375",
                       0,
                       "0",
                       1,
                       1,
                       "-40",
                       "20",
                       "2",
                       {0.13f, 0.64f, 0.29f, 1.18f, 23.096f, -13.09f, 30, 60, -31.12f, -56.92f,
                        -1.15f, 0.482f, 1.35f, 0.482f, -40, 20, 0}};

// Grashof, as 1 + 2.5 is less than 2.5 + 2, but the shortest link is the coupler, so the crank
// still cannot turn fully. The linkage closes from about 36.9 to 101.5 degrees, which is why the
// range starts no lower than 37. This is the only record with assembly code 2.
const Example chebyshev = {"Chebychv",
                           "Chebychev Straight Line Linkage - Grashof Double Rocker",
                           "Y",
                           2.5f,
                           1,
                           2.5f,
                           2,
                           0.5f,
                           ".5",
                           0,
                           "0",
                           2,
                           1,
                           "37",
                           "90",
                           "2",
                           {-1.12f, 0, -1.784f, -0.003f, 97.41f, 158.18f, 26, 52, 36.05f, 43.89f,
                            -1.784f, -2.003f, 0.22f, -2.003f, 38, 90, 0}};

}  // namespace

// These wrappers are the way in for other modules, since load and the records are local to the
// unnamed namespace.
void four_bar_load_example_testlink() { load(testlink); }
void four_bar_load_example_hoeckens() { load(hoeckens); }
void four_bar_load_example_roberts() { load(roberts); }
void four_bar_load_example_watts() { load(watts); }
void four_bar_load_example_chebyshev() { load(chebyshev); }

}  // namespace quadrik
