// Three-position synthesis with specified fixed pivots: the fixed-pivot dialog
// and the link rotations at positions 2 and 3 that make a dyad start from the
// given pivot. Called by the synthesis menu (type 3) for O2 and for O4.
#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/synthesis.h"

namespace quadrik {

namespace {

double cos_d(double degrees) { return std::cos(synthesis_radians(degrees)); }
double sin_d(double degrees) { return std::sin(synthesis_radians(degrees)); }

float single(double x) { return static_cast<float>(x); }
double sq(float x) { return static_cast<double>(x) * x; }
double product(float a, float b) { return static_cast<double>(a) * b; }

// The difference of two angles in degrees, reduced to -180..180.
double angle_difference(double a, double b) {
    double d = std::fmod(a - b, 360.0);
    if (d > 180) d -= 360;
    if (d < -180) d += 360;
    return d;
}

struct Rotations {
    bool real = false;  // false: the square root of a negative number was needed
    float at2 = 0, at3 = 0;
};

// The closed-form rotations of the dyad from the pivot (x, y) through the three
// precision points; the root equal to the coupler rotation is the trivial one.
Rotations solve_pivot_rotations(float x, float y, const SynthesisData& s) {
    float r1, z1, r2, z2, r3, z3;
    mech::rect_to_polar(-x, -y, r1, z1);
    mech::rect_to_polar(s.p21x - x, s.p21y - y, r2, z2);
    mech::rect_to_polar(s.p31x - x, s.p31y - y, r3, z3);
    const double a2 = s.alpha2, a3 = s.alpha3;
    // Every intermediate is stored in single precision, as the module's reals are.
    const float c1 = single(r3 * cos_d(a2 + z3) - r2 * cos_d(a3 + z2));
    const float c2 = single(r3 * sin_d(a2 + z3) - r2 * sin_d(a3 + z2));
    const float c3 = single(r1 * cos_d(a3 + z1) - r3 * cos_d(z3));
    const float c4 = single(-r1 * sin_d(a3 + z1) + r3 * sin_d(z3));
    const float c5 = single(r1 * cos_d(a2 + z1) - r2 * cos_d(z2));
    const float c6 = single(-r1 * sin_d(a2 + z1) + r2 * sin_d(z2));
    const float k_a1 = single(-sq(c4) - sq(c3));
    const float k_a2 = single(product(c3, c6) - product(c4, c5));
    const float k_a3 = single(-product(c4, c6) - product(c3, c5));
    const float k_a4 = single(product(c2, c3) + product(c1, c4));
    const float k_a5 = single(product(c4, c5) - product(c3, c6));
    const float k_a6 = single(-product(c4, c6) - product(c3, c5));
    const float k_a7 = single(product(c1, c3) - product(c2, c4));
    const float k1 = single(product(k_a2, k_a4) + product(k_a6, k_a7));
    const float k2 = single(product(k_a3, k_a4) + product(k_a5, k_a7));
    const float k3 = single((sq(k_a1) - sq(k_a2) - sq(k_a4) - sq(k_a6) - sq(k_a7)) / 2);
    const float d = single(sq(k1) + sq(k2) - sq(k3));
    Rotations r;
    if (d < 0) return r;
    r.real = true;
    const double root = std::sqrt(static_cast<double>(d));
    float m, half1, half2;
    mech::rect_to_polar(single(k1 + static_cast<double>(k3)), single(k2 + root), m, half1);
    mech::rect_to_polar(single(k1 + static_cast<double>(k3)), single(k2 - root), m, half2);
    const float first = 2 * half1, second = 2 * half2;
    // The same angle a turn apart is the same rotation.
    const bool second_trivial = std::fabs(angle_difference(second, a3)) < 0.05;
    float at3 = second_trivial ? first : second;
    const float cb = static_cast<float>(
        mech::arc_cos((k_a5 * sin_d(at3) + k_a6 * cos_d(at3) + k_a7) / static_cast<double>(k_a1)) *
        mech::degrees_per_radian);
    const float sb = static_cast<float>(
        mech::arc_sin((k_a3 * sin_d(at3) + k_a2 * cos_d(at3) + k_a4) / static_cast<double>(k_a1)) *
        mech::degrees_per_radian);
    float at2 = sb >= 0 ? cb : (cb > 90 ? -cb : sb);
    if (at2 > 360) at2 -= 360;
    if (at3 > 360) at3 -= 360;
    r.at2 = at2;
    r.at3 = at3;
    return r;
}

}  // namespace

void enter_fixed_pivot(int pivot, const std::string& length_unit, float& x, float& y) {
    pc::cls();
    pc::println();
    pc::println("Define Coordinates of Fixed Pivot O" +
                platform::format_free_number(static_cast<float>(pivot)) +
                ".  Precision Point 1 is the origin. ");
    const mech::ValuePrompt form{.indent = 20, .unit = length_unit};
    mech::ask_value("X coordinate versus Point P1 ", x, form);
    mech::ask_value("Y coordinate versus Point P1 ", y, form);
}

bool pivot_input_angles(const std::string& length_unit, int pivot, float& x, float& y,
                        float& rotation2, float& rotation3) {
    enter_fixed_pivot(pivot, length_unit, x, y);
    Rotations r;
    r.real = true;
    bool computed = false;
    synthesis_trap().run([&] {
        r = solve_pivot_rotations(x, y, fb().design.synthesis);
        platform::check_arithmetic();  // a failed solution is not used
        computed = true;
    });
    if (!computed) return false;  // the user chose to go on past a failure
    if (!r.real) {
        pc::println("something wrong - taking square root of negative number");
        mech::press_any_key();
        return false;
    }
    rotation2 = r.at2;
    rotation3 = r.at3;
    const bool left = pivot == 2;
    pc::println();
    pc::println(left ? " For your specified fixed pivot O2 the necessary input angles are:"
                     : " For your specified fixed pivot O4 the necessary input angles are:");
    pc::println();
    pc::zone();
    pc::print(left ? " Beta2 = " : " Gamma2 = ");
    pc::print_number(rotation2);
    pc::zone();
    pc::print(left ? "Beta3 = " : "Gamma3 = ");
    pc::print_number(rotation3);
    pc::println();
    mech::wait_for_key();
    return true;
}

}  // namespace quadrik
