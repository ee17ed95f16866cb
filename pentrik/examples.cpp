// The built-in example linkages and the link-length array they refresh. Called by
// the input menu and, for example #4, at start-up.
#include "pentrik/examples.h"

#include "linkage/calc_dialogs.h"
#include "linkage/crank_runs.h"
#include "pentrik/design.h"

namespace pentrik {

namespace {

// Aggregate-initialised by position, so the field order must match the tables below. The coupler
// distance and angle stand twice, as number and as text; nothing derives one from the other, so
// change both together.
struct Example {
    float l1, l2, l3, l4, l5;
    float ratio, phase_deg;
    float coupler_distance;
    const char* coupler_distance_text;
    float coupler_angle_deg;
    const char* coupler_angle_text;
    const char* step_text;
    const char* description;
};

// Leaves the results flag alone; the input menu runs the calculation after loading.
void load(const Example& e) {
    FiveBarModule& m = gm();
    GearedDesign& d = m.design;
    const double deg = m.degrees_per_radian;
    d.l1 = e.l1, d.l2 = e.l2, d.l3 = e.l3, d.l4 = e.l4, d.l5 = e.l5;
    d.gear_ratio = e.ratio;
    // The tables hold degrees and the design holds radians: a phase of 60 is stored as about
    // 1.047.
    d.phase = static_cast<float>(e.phase_deg / deg);
    d.coupler_distance = e.coupler_distance;
    d.coupler_distance_text = e.coupler_distance_text;
    d.coupler_angle = static_cast<float>(e.coupler_angle_deg / deg);
    d.coupler_angle_text = e.coupler_angle_text;
    d.assembly_code = 1;
    // Sign and text are derived from the code, so this must follow its assignment.
    mech::set_assembly_from_code(d.assembly_code, d.assembly_sign, d.assembly_text);
    d.motion.omega2 = 10;
    d.motion.range_start_text = "0";
    d.motion.range_final_text = "360";
    d.motion.range_step_text = e.step_text;
    // Is handed the step text just stored, so it has to come after that assignment.
    mech::remember_crank_angle_step(d.motion.range_step_text, m.crank_angle_step_text);
    d.description = e.description;
    five_bar_fill_link_lengths();
}

// Ground, crank and driven crank add up to 4.5 against 5 for the couplers, so the ungeared chain
// passes the keyboard dialog's Grashof test.
const Example simple_curve = {2.5f,
                              1,
                              2.5f,
                              2.5f,
                              1,
                              -1,
                              0,
                              1.5f,
                              "1.5",
                              40,
                              "40",
                              "10",
                              "Example Linkage #3 from Main Menu - Simple Coupler Curve"};
// Passes the same test with 8.4 against 10.
const Example complex_curve = {6.4f,
                               1,
                               5,
                               5,
                               1,
                               3,
                               60,
                               6,
                               "6",
                               45,
                               "45",
                               "5",
                               "Example Linkage #4 from Main Menu - Complex Coupler Curve"};

}  // namespace

void five_bar_load_example_simple_coupler_curve() { load(simple_curve); }
void five_bar_load_example_complex_coupler_curve() { load(complex_curve); }

// The array is a copy, so call this after any change to the lengths or the coupler distance;
// otherwise the listing prints old link lengths.
void five_bar_fill_link_lengths() {
    FiveBarModule& m = gm();
    const GearedDesign& d = m.design;
    // The coupler distance takes slot 0 so that slots 1 to 5 match the link numbers.
    const float lengths[6] = {d.coupler_distance, d.l1, d.l2, d.l3, d.l4, d.l5};
    for (int i = 0; i <= 5; ++i) m.five_bar_link_lengths(i) = lengths[i];
}

}  // namespace pentrik
