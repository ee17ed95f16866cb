// The four example cams of the input menu (methods 3 to 6) and the two polynomial
// segments of the four-dwell cam. Each example sets its design, computes every
// segment's motion, then the pressure angles and radii of curvature over the
// whole cam.
#include <initializer_list>

#include "common/numeric.h"
#include "lobriks/design.h"
#include "lobriks/geometry.h"
#include "lobriks/input.h"
#include "lobriks/motion.h"
#include "lobriks/polynomial.h"
#include "lobriks/segment_motion.h"

namespace lobriks {

namespace {

// One segment of an example: angle, type, motion routine (nullptr: a dwell at the
// given displacement) and the name-table entry of its label.
struct ExampleSegment {
    // Width of the segment in degrees; set_up_example derives the radians from it.
    float beta;
    // With nullptr the type letter already in the segment table stays, which is why the four-dwell
    // cams call set_four_dwell_segment_types first.
    const char* type;
    void (*motion)();
    float dwell;
    int name;
};

// The values index motion_function_names, so they must keep to the order of that table.
enum { simp_harm = 1, cycloid = 2, modsine = 3, modtrap = 4, modharm = 5, poly = 6, dwell = 7 };

// Lifts must be in place before this call, because it computes the motions but does not write the
// lifts. The first pass stores the angles of the whole list before compute_segment_angles runs;
// the second computes motion, end values and label one segment at a time.
void set_up_example(float omega, float h, float design_number, float circle_radius,
                    std::initializer_list<ExampleSegment> segments) {
    CamModule& m = cam();
    CamDesign& d = m.design;
    d.omega = omega;
    d.lift_h = h;
    d.segment_count = static_cast<float>(segments.size());
    m.design_number = design_number;
    d.circle_radius = circle_radius;
    d.follower_type = 1;  // the examples are roller cams, whatever was chosen before
    d.eccentricity = 0;
    float seg = 1;
    for (const ExampleSegment& s : segments) {
        m.segments.beta_deg(seg) = s.beta;
        m.segments.beta_rad(seg) = static_cast<float>(s.beta / mech::degrees_per_radian);
        m.segments.offset(seg) = 0;
        if (s.type) m.segments.type_letter(seg) = s.type;
        seg += 1;
    }
    compute_segment_angles();
    update_speed_powers();
    seg = 1;
    for (const ExampleSegment& s : segments) {
        // The motion routines take no arguments, so the segment must be selected before they run;
        // set_end_conditions, for one, reads it back from here.
        d.current_segment = seg;
        if (s.motion) {
            s.motion();
        } else {
            m.dwell_displacement = s.dwell;
            compute_dwell_segment();
        }
        capture_segment_end_values();
        m.segments.function_label(seg) = m.motion_function_names(s.name);
        // A polynomial's label also gets its degree: six conditions give degree 5 for the rise,
        // eight give degree 7 for the fall.
        if (s.name == poly)
            m.segments.function_label(seg) += s.motion == set_example_rise_polynomial ? "5" : "7";
        seg += 1;
    }
    append_rise_fall_suffix();
    m.range_start = 0;
    m.range_end = 360;
    compute_pressure_angles();
    compute_radii_of_curvature();
    d.lift_span = d.lift_h;
    // compute_follower_forces and cam_flywheel turn back while this flag is 0.
    m.flags.svaj_computed = 1;
}

// Segments not listed keep the lift they had. The four-dwell cams leave out 4 and 8, which dwell
// at displacement 0.
void set_lifts(std::initializer_list<int> segments, float lift) {
    for (int seg : segments) cam().segments.lift(seg) = lift;
}

// Fills the editing lists with conditions at theta 0 (orders 0..count-1) and at
// theta 1 (the same orders), all values 0 but the one at `lifted`, then solves.
void set_end_conditions(int per_end, int lifted) {
    CamModule& m = cam();
    PolynomialEditor& ed = m.editor;
    const int seg = platform::index_of(m.design.current_segment);
    const int n = 2 * per_end;
    // Slot 0 of the segment's coefficients holds the number of conditions.
    m.conditions.coefficient(seg, 0) = static_cast<float>(n);
    ed.count_wanted = static_cast<float>(n);
    for (int i = 1; i <= n; ++i) {
        // Exponents run from 0 to n - 1, so there are as many unknown coefficients as conditions
        // and the system is square.
        ed.e(i) = static_cast<float>(i - 1);
        m.conditions.exponent(seg, i) = ed.e(i);
        ed.t(i) = i <= per_end ? 0.0f : 1.0f;
        // With per_end 3, i from 1 to 6 gives the orders 0, 1, 2, 0, 1, 2; the first three belong
        // to theta 0, the others to theta 1.
        ed.k(i) = static_cast<float>((i - 1) % per_end);
        ed.c(i) = i == lifted ? m.design.lift_h : 0.0f;
        m.conditions.value(seg, i) = ed.c(i);
    }
    ed.equations = static_cast<float>(n);
    solve_polynomial_coefficients();
}

}  // namespace

// Condition 4 is order 0 at theta 1, so the displacement climbs from 0 to lift_h.
void set_example_rise_polynomial() { set_end_conditions(3, 4); }
// Condition 1 is order 0 at theta 0, so the displacement starts at lift_h and ends at 0.
void set_example_fall_polynomial() { set_end_conditions(4, 1); }

void set_four_dwell_segment_types() {
    static const char* const types[] = {"R", "D", "F", "D", "R", "D", "F", "D"};
    for (int seg = 1; seg <= 8; ++seg) cam().segments.type_letter(seg) = types[seg - 1];
}

void cam_load_example_single_dwell() {
    set_lifts({1, 2}, 1);
    // The angles have to fill one turn: 90 + 90 + 180 = 360.
    set_up_example(15, 1, 1, 3,
                   {{90, "R", double_harmonic, 0, modharm},
                    {90, "F", double_harmonic, 0, modharm},
                    {180, "D", nullptr, 0, dwell}});
}

void cam_load_example_double_dwell() {
    set_lifts({1, 2, 3, 4}, 1);
    set_up_example(6.28f, 1, 1, 1.8f,
                   {{90, "D", nullptr, 0, dwell},
                    {90, "R", modified_trapezoid, 0, modtrap},
                    {90, "D", nullptr, 1, dwell},
                    {90, "F", modified_sine, 0, modsine}});
    cam().design.roller_radius = 0.6f;
}

void cam_load_example_four_dwell() {
    set_four_dwell_segment_types();
    set_lifts({1, 2, 3, 5, 6, 7}, 1);
    // Four moving segments of 50 degrees and four dwells of 40 make 360. A dwell after a rise
    // stands at the lift of 1, a dwell after a fall at 0.
    set_up_example(18.85f, 1, 2, 4,
                   {{50, nullptr, modified_sine, 0, modsine},
                    {40, nullptr, nullptr, 1, dwell},
                    {50, nullptr, cycloidal_full, 0, cycloid},
                    {40, nullptr, nullptr, 0, dwell},
                    {50, nullptr, set_example_rise_polynomial, 0, poly},
                    {40, nullptr, nullptr, 1, dwell},
                    {50, nullptr, set_example_fall_polynomial, 0, poly},
                    {40, nullptr, nullptr, 0, dwell}});
}

void cam_load_example_second_four_dwell() {
    set_four_dwell_segment_types();
    // The lift of 0.4 must agree in three places: here, as the h of set_up_example, and as the
    // displacement of the two upper dwells.
    set_lifts({1, 2, 3, 5, 6, 7}, 0.4f);
    set_up_example(38, 0.4f, 3, 2.5f,
                   {{60, nullptr, cycloidal_full, 0, cycloid},
                    {30, nullptr, nullptr, 0.4f, dwell},
                    {60, nullptr, modified_sine, 0, modsine},
                    {30, nullptr, nullptr, 0, dwell},
                    {60, nullptr, modified_trapezoid, 0, modtrap},
                    {30, nullptr, nullptr, 0.4f, dwell},
                    {60, nullptr, simple_harmonic_full, 0, simp_harm},
                    {30, nullptr, nullptr, 0, dwell}});
    cam().design.preload = 206;
}

}  // namespace lobriks
