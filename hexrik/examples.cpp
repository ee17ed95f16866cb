// The five built-in six-bar examples and the derived data that every change of
// the design rebuilds. Each example sets the title, type, geometry, both assembly
// modes, crank speed and a crank-angle range of 0 to 360 degrees, and keeps the
// fields it does not name. Called by the input menu and, for the single-dwell
// linkage, by the shell at start-up.
#include <optional>

#include "common/numeric.h"
#include "common/output.h"
#include "hexrik/design.h"
#include "hexrik/examples.h"
#include "linkage/calc_dialogs.h"
#include "linkage/crank_runs.h"
#include "platform/numfmt.h"

namespace hexrik {

namespace {

using mech::degrees_per_radian;

// Angles in degrees; an empty value keeps the design's.
struct Example {
    // The initialisers below are positional, so a field added, removed or moved here must be
    // changed in the same place in all five examples.
    const char* title;
    const char* type;
    // The ground link l1 comes last, after crank, coupler and rocker: 2, 8.625, 7, 9.375 in the
    // first example means l2 = 2 and l1 = 9.375.
    float l2, l3, l4, l1;
    // Empty differs from zero here: std::nullopt leaves the design's value alone, while 0.0f
    // overwrites it with zero.
    std::optional<float> l4_prime, delta4_deg;
    float l5, l6, x6, y6;
    float p3, delta3_deg, p5, delta5_deg;
    // 1 for open or 2 for crossed; stage one has no such field because load gives it code 1 for
    // every example.
    float stage_two_code;
    float omega2;
    float step_deg;
};

// The design holds its angles in radians, so each angle of an example passes through here once:
// -30 degrees becomes about -0.5236.
float radians(float degrees) { return static_cast<float>(degrees / degrees_per_radian); }

// Copies the example into the shared design first and then rebuilds what depends on it. The order
// matters at the end: the range texts need the new range, the remembered step needs the new step
// text, and the derived data needs the new lengths and angles.
void load(const Example& e) {
    TwoStageDesign& d = hx().design;
    d.title = e.title;
    d.six_bar_type = e.type;
    d.l2 = e.l2, d.l3 = e.l3, d.l4 = e.l4, d.l1 = e.l1;
    // The Stephenson examples leave out one or both of these values, so a Watt value from an
    // earlier design can still stand in l4_prime or delta4 after loading them.
    if (e.l4_prime) d.l4_prime = *e.l4_prime;
    if (e.delta4_deg) d.delta4 = radians(*e.delta4_deg);
    d.l5 = e.l5, d.l6 = e.l6, d.x6 = e.x6, d.y6 = e.y6;
    d.p3 = e.p3, d.delta3 = radians(e.delta3_deg);
    d.p5 = e.p5, d.delta5 = radians(e.delta5_deg);
    d.stage_one.code = 1;
    // Sign and text follow from the code, so they are set together with it; the listing prints the
    // text, and a code changed alone would leave it describing the former assembly.
    mech::set_assembly_from_code(d.stage_one.code, d.stage_one.sign, d.stage_one.text);
    d.stage_two.code = e.stage_two_code;
    mech::set_assembly_from_code(d.stage_two.code, d.stage_two.sign, d.stage_two.text);
    d.motion.omega2 = e.omega2;
    d.motion.range_start = 0;
    // A full turn, stored as about 6.2832; with a step of 10 degrees that makes 36 intervals, with
    // 5 degrees 72.
    d.motion.range_final = radians(360);
    d.motion.range_step = radians(e.step_deg);
    six_bar_range_texts_from_radians();
    // Takes the step as text, so it has to come after the range texts were rebuilt; earlier it
    // would remember the step of the former design.
    mech::remember_crank_angle_step(d.motion.range_step_text, hx().crank_angle_step_text);
    six_bar_derive_design_data();
}

constexpr float open = 1, crossed = 2;

const Example two_coupler_curves = {"Hexrik Watts Chain with Two Coupler Curves",
                                    "W",
                                    2,
                                    8.625f,
                                    7,
                                    9.375f,
                                    8.0f,
                                    -30.0f,
                                    7,
                                    8,
                                    14.375f,
                                    2,
                                    6,
                                    45,
                                    6,
                                    80,
                                    open,
                                    10,
                                    10};
// Both Watt fields are empty, so l4_prime and delta4 stay as they were. The second coupler point
// lies at p5 = 112 and angle 0, which is the full length l5 along link 5.
const Example single_dwell = {"Single Dwell",
                              "S",
                              25,
                              62.5f,
                              62.5f,
                              50,
                              std::nullopt,
                              std::nullopt,
                              112,
                              30,
                              80,
                              11,
                              125,
                              0,
                              112,
                              0,
                              crossed,
                              10,
                              5};
// Here l4_prime is set to zero but delta4 is kept, unlike the single dwell, which keeps both.
const Example double_dwell = {"Stephenson's Double Dwell Hexrik",
                              "S",
                              2.5f,
                              8.64f,
                              7.4f,
                              6.05f,
                              0.0f,
                              std::nullopt,
                              6.1f,
                              1,
                              7.5f,
                              0.7f,
                              8.75f,
                              -8,
                              6.05f,
                              0,
                              crossed,
                              10,
                              10};
const Example roberts_stage = {"Watts 6-bar Chain with Roberts 4-bar SL as Stage 2",
                               "W",
                               0.2f,
                               0.42f,
                               0.5f,
                               0.6f,
                               1.0f,
                               -84.0f,
                               1,
                               1,
                               2.6f,
                               0,
                               0,
                               0,
                               1,
                               -60,
                               open,
                               20,
                               10};
const Example watts_stage = {"Watts 6-bar Chain with Watts 4-bar SL as Stage 2",
                             "W",
                             0.3125f,
                             1.176f,
                             0.625f,
                             1.3f,
                             1.25f,
                             237.0f,
                             0.625f,
                             1.25f,
                             3.8f,
                             0,
                             0,
                             0,
                             0.375f,
                             0,
                             open,
                             10,
                             5};

// Multiplies by degrees per radian while formatting: 0.17453 radians gives the text 10. The text
// is for whole degrees, so the exact angle has to be taken from the radian field.
std::string whole_degrees(float radians_value) {
    std::string text;
    float scale = 57.29578f;
    mech::format_scaled_integer(radians_value, text, scale);
    return text;
}

}  // namespace

void six_bar_load_example_watt_two_coupler_curves() { load(two_coupler_curves); }
void six_bar_load_example_single_dwell() { load(single_dwell); }
void six_bar_load_example_stephenson_double_dwell() { load(double_dwell); }
void six_bar_load_example_watt_roberts_stage() { load(roberts_stage); }
void six_bar_load_example_watt_watts_stage() { load(watts_stage); }

// Works from the design alone and stores copies, so it must run again after any change to a
// length, a coupler angle or the pivot I 6,1; otherwise the listing and other users of the derived
// values see the former linkage.
void six_bar_derive_design_data() {
    SixBarModule& m = hx();
    TwoStageDesign& d = m.design;
    DerivedData& g = m.derived;
    // The position is the table index: slot 0 holds p3, slots 1 to 6 hold the lengths of links 1
    // to 6, which the listing reads by link number, and slot 7 holds l4_prime. Reordering this
    // line would print lengths beside the wrong links.
    const float lengths[] = {d.p3, d.l1, d.l2, d.l3, d.l4, d.l5, d.l6, d.l4_prime};
    for (int k = 0; k < 8; ++k) m.six_bar_link_lengths(k) = lengths[k];
    float degrees = 0;
    // The vector from the fixed pivot at (l1, 0) to I 6,1. With x6 = 14.375, y6 = 2 and l1 = 9.375
    // it is (5, 2), about 5.385 long at 21.8 degrees.
    mech::rect_to_polar(static_cast<float>(static_cast<double>(d.x6) - d.l1), d.y6,
                        g.ground46_length, degrees);
    // The angle comes back in degrees and is stored in radians. It must be saved before the next
    // call, which reuses the same variable.
    g.ground46_angle = radians(degrees);
    // The same pivot seen from the origin, so l1 is not subtracted: (14.375, 2) gives a length of
    // about 14.51.
    mech::rect_to_polar(d.x6, d.y6, g.ground26_length, degrees);
    g.ground26_angle = radians(degrees);
    // Slot 8 lies beyond the loop above and can be filled only now that the length is known.
    m.six_bar_link_lengths(8) = g.ground26_length;
    d.p3_text = platform::format_free_number(d.p3);
    d.p5_text = platform::format_free_number(d.p5);
    d.delta3_text = whole_degrees(d.delta3);
    d.delta4_text = whole_degrees(d.delta4);
    d.delta5_text = whole_degrees(d.delta5);
}

// Kept apart from six_bar_derive_design_data because the range texts may also hold times in
// seconds, which a rebuild from the radian range would overwrite.
void six_bar_range_texts_from_radians() {
    TwoStageDesign& d = hx().design;
    d.motion.range_start_text = whole_degrees(d.motion.range_start);
    d.motion.range_final_text = whole_degrees(d.motion.range_final);
    d.motion.range_step_text = whole_degrees(d.motion.range_step);
}

}  // namespace hexrik
