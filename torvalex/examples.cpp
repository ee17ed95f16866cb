// The built-in example linkages: each sets the geometry, assembly, crank speed,
// crank-angle range and description, then the example defaults; the external
// forces, their arms and (but for the Hoeckens linkage) the friction force stay
// as they were.
#include "torvalex/examples.h"

#include "common/numeric.h"
#include "linkage/calc_dialogs.h"
#include "linkage/crank_runs.h"
#include "linkage/geometry.h"
#include "platform/numfmt.h"
#include "torvalex/design.h"

namespace torvalex {

namespace {

// Holds five fixed linkages as data and copies the chosen one into the program's design. The small
// load functions each pass one record to load, which writes the file name to the module and the
// rest to the design, converts the texts to numbers and then calls dynamics_set_example_defaults.
// That last step derives the CG vectors from the stored link lengths and the coupler point, so it
// has to come after them. The same design is shared with the input dialog, and whatever load does
// not write survives from the design before.
struct Example {
    const char* file_name;
    const char* description;
    const char* grashof_flag;
    float l2, l3, l4, l1;
    float assembly_code;
    float omega2;
    const char* coupler_distance_text;
    const char* coupler_angle_text;  // degrees
    const char *range_start, *range_final, *range_step;  // degrees
    float friction;  // below 0: the friction force stays as it is
};

// Divides degrees by degrees_per_radian: "46" gives about 0.803.
float radians_of(const char* degrees) {
    return static_cast<float>(platform::text_to_number(degrees) / mech::degrees_per_radian);
}

void load(const Example& e) {
    DynamicsModule& m = tv();
    DynamicsDesign& d = m.design;
    m.file_name = e.file_name;
    d.description = e.description;
    d.grashof_flag = e.grashof_flag;
    d.l2 = e.l2, d.l3 = e.l3, d.l4 = e.l4, d.l1 = e.l1;
    d.assembly_code = e.assembly_code;
    mech::set_assembly_from_code(d.assembly_code, d.assembly_sign, d.assembly_text);
    d.motion.omega2 = e.omega2;
    d.coupler_distance_text = e.coupler_distance_text;
    // Text and number are set from the same literal and must stay in step; the coupler angle and
    // the range are paired likewise, with the text in degrees and the number in radians.
    d.coupler_distance = static_cast<float>(platform::text_to_number(e.coupler_distance_text));
    d.coupler_angle_text = e.coupler_angle_text;
    d.coupler_angle = radians_of(e.coupler_angle_text);
    d.motion.range_start_text = e.range_start;
    d.motion.range_final_text = e.range_final;
    d.motion.range_step_text = e.range_step;
    mech::remember_crank_angle_step(d.motion.range_step_text, m.crank_angle_step_text);
    d.motion.range_start = radians_of(e.range_start);
    d.motion.range_final = radians_of(e.range_final);
    d.motion.range_step = radians_of(e.range_step);
    // Zero would be stored as a real value; a negative one skips the assignment. The 12 set by the
    // Hoeckens linkage therefore remains when another example is loaded after it.
    if (e.friction >= 0) d.coupler_friction_force = e.friction;
    // Must precede the defaults, which read dynamics_link_lengths to place the CGs.
    mech::store_link_lengths(d.l2, d.l3, d.l4, d.l1, d.coupler_distance, d.dynamics_link_lengths);
    dynamics_set_example_defaults();
}

constexpr float keep = -1;

// Initialisers are positional, and the ground link l1 comes after l4. Shortest plus longest is 2 +
// 6 = 8, below 3 + 5.5 = 8.5, which agrees with the "Y".
const Example testlink = {"Testlink", "A Grashof Crank Rocker Linkage",
                          "Y",        2,
                          6,          3,
                          5.5f,       1,
                          10,         "3",
                          "46",       "0",
                          "360",      "10",
                          keep};
const Example hoeckens = {"Hoeckens", "Hoeckens Straight Line Linkage - Grashof Crank Rocker",
                          "Y",        2.5f,
                          6.25f,      6.25f,
                          5,          1,
                          10,         "12.5",
                          "0",        "0",
                          "360",      "5",
                          12};
// Shortest plus longest is 1 + 2 = 3, above the other two's 1 + 1 = 2, hence "N".
const Example roberts = {"Roberts", "Roberts Straight Line Linkage - Non-Grashof Double Rocker",
                         "N",       1,
                         1,         1,
                         2,         1,
                         1,         "1",
                         "-60",     "29",
                         "75",      "2",
                         keep};
const Example watts = {"Watts", "Watts Straight Line Linkage - Non-Grashof Double Rocker",
                       "N",     1.25f,
                       0.625f,  1.25f,
                       2.5f,    1,
                       1,       ".375",
                       "0",     "-40",
                       "20",    "2",
                       keep};
// Here the coupler is the shortest link: 1 + 2.5 = 3.5 against 2.5 + 2 = 4.5, hence "Y". It is the
// one example with assembly code 2.
const Example chebyshev = {"Chebychv", "Chebychev Straight Line Linkage - Grashof Double Rocker",
                           "Y",        2.5f,
                           1,          2.5f,
                           2,          2,
                           1,          ".5",
                           "0",        "37",
                           "90",       "2",
                           keep};

}  // namespace

void dynamics_set_example_defaults() {
    DynamicsDesign& d = tv().design;
    const float masses[] = {0.002f, 0.03f, 0.01f};
    // k is the link number, so the mass is found at k - 2; link 3 gets mass 0.03 and inertia 0.06.
    for (int k = 2; k <= 4; ++k) {
        d.link_masses(k) = masses[k - 2];
        d.link_inertias(k) = static_cast<float>(2.0 * d.link_masses(k));
        d.link_cg_vectors(k, 0) = static_cast<float>(0.5 * d.dynamics_link_lengths(k));
        d.link_cg_vectors(k, 1) = 0;
    }
    d.load4.torque = 20;
    d.load3.torque = 0;
    // Replaces the mid-link CG the loop has just given link 3, so it must stay after the loop. For
    // the test linkage the length is 0.67 * 3 = 2.01 and the angle half of 46 degrees, kept in
    // radians as about 0.401.
    d.link_cg_vectors(3, 0) = static_cast<float>(0.67 * d.coupler_distance);
    d.link_cg_vectors(3, 1) = static_cast<float>(d.coupler_angle / 2.0);
}

void dynamics_load_example_testlink() { load(testlink); }
void dynamics_load_example_hoeckens() { load(hoeckens); }
void dynamics_load_example_roberts() { load(roberts); }
void dynamics_load_example_watts() { load(watts); }
void dynamics_load_example_chebyshev() { load(chebyshev); }

}  // namespace torvalex
