// The four-bar linkage made of the two synthesised dyads: link lengths, coupler
// point, fixed pivots and the crank angles at the first and last positions, with
// their report. Called by the synthesis menu after every linkage synthesis.
#include "common/numeric.h"
#include "common/prompts.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/synthesis.h"

namespace quadrik {

namespace {

// Holds the whole result apart from the design until the conversion has passed its check.
struct FourBarFromDyads {
    float l1 = 0, l2 = 0, l3 = 0, l4 = 0;
    float coupler_distance = 0, coupler_angle = 0;  // angle in degrees from AB
    float o2x = 0, o2y = 0, o4x = 0, o4y = 0;
    float ground_angle = 0, crank_angle = 0;  // in the original coordinates
    float theta2_first = 0, theta2_last = 0;  // from the ground line
};

// The coupler point at position 1 is the origin, so O2 + W + Z = 0 and O4 + U + S = 0 give the
// pivots, and Z - S is the coupler vector. For W = (0, 2), Z = (3, 1), U = (0, 2), S = (-1, 1) the
// pivots are (-3, -3) and (1, -3), with L1 = L3 = 4 and L2 = L4 = 2.
FourBarFromDyads convert(const SynthesisDyads& v, const SynthesisData& s, int type) {
    FourBarFromDyads f;
    float theta_u = 0, theta3 = 0, theta_z = 0;
    mech::rect_to_polar(v.wx, v.wy, f.l2, f.crank_angle);
    mech::rect_to_polar(v.ux, v.uy, f.l4, theta_u);
    mech::rect_to_polar(static_cast<float>(static_cast<double>(v.zx) - v.sx),
                        static_cast<float>(static_cast<double>(v.zy) - v.sy), f.l3, theta3);
    mech::rect_to_polar(v.zx, v.zy, f.coupler_distance, theta_z);
    // Taken relative to the coupler line, so it holds in every position of the linkage. In the
    // example above Z lies at about 18.43 degrees and Z - S at 0, which gives 18.43.
    f.coupler_angle = static_cast<float>(static_cast<double>(theta_z) - theta3);
    f.o2x = static_cast<float>(-(static_cast<double>(v.wx) + v.zx));
    f.o2y = static_cast<float>(-(static_cast<double>(v.wy) + v.zy));
    f.o4x = static_cast<float>(-(static_cast<double>(v.ux) + v.sx));
    f.o4y = static_cast<float>(-(static_cast<double>(v.uy) + v.sy));
    mech::rect_to_polar(static_cast<float>(static_cast<double>(f.o4x) - f.o2x),
                        static_cast<float>(static_cast<double>(f.o4y) - f.o2y), f.l1,
                        f.ground_angle);
    f.theta2_first = static_cast<float>(static_cast<double>(f.crank_angle) - f.ground_angle);
    // Type 1 ends at position 2 and so adds beta2; the other types end at position 3 and add
    // beta3. The sum is not reduced to one turn: 350 + 30 stays 380.
    const float rotation = type == 1 ? s.beta2 : s.beta3;
    f.theta2_last = static_cast<float>(static_cast<double>(f.theta2_first) + rotation);
    return f;
}

void show_report(const FourBarFromDyads& f) {
    pc::println("  The resulting link lengths and coupler point location are:");
    pc::zone();
    pc::print(" L1 = ");
    pc::print_number(mech::round2(f.l1));
    pc::print("  L2 = ");
    pc::print_number(mech::round2(f.l2));
    pc::print("  L3 = ");
    pc::print_number(mech::round2(f.l3));
    pc::print("  L4 = ");
    pc::print_number(mech::round2(f.l4));
    pc::println();
    pc::zone();
    pc::print(" Coupler point is ");
    pc::print_number(f.coupler_distance);
    pc::print(" at ");
    pc::print_number(f.coupler_angle);
    pc::println(" deg");
    pc::println();
    // The ground angle and the true crank angle are printed but not copied to the design, which is
    // why the user is told to note them.
    pc::print(" The angle of the ground link in the original coord. system is ");
    pc::print_number(f.ground_angle);
    pc::println("deg");
    pc::print(" The true Theta2 at position 1 in the original coord. system is ");
    pc::print_number(f.crank_angle);
    pc::println("deg");
    pc::println();
    pc::println(" Make a note of these if you wish to re-orient the resulting linkage which");
    pc::print(" will be plotted with the ground link horizontal and Theta2 @p1 = ");
    pc::print_number(f.theta2_first);
    pc::println("deg");
}

}  // namespace

// Converts the dyads in the module state, so both must have been solved first. The design is
// written only after the full conversion succeeds; false means that it was not touched here.
bool dyads_to_four_bar(int synthesis_type) {
    LinkageDesign& d = fb().design;
    SynthesisData& s = d.synthesis;
    FourBarFromDyads f;
    bool converted = false;
    synthesis_trap().run([&] {
        f = convert(synth().dyads, s, synthesis_type);
        platform::check_arithmetic();  // a failed conversion is not taken over
        converted = true;
    });
    if (!converted) return false;  // the user went on past a failure
    d.l1 = f.l1;
    d.l2 = f.l2;
    d.l3 = f.l3;
    d.l4 = f.l4;
    d.coupler_distance = f.coupler_distance;
    // The coupler angle goes into the synthesis data in degrees, while the matching distance goes
    // into the design itself.
    s.coupler_angle_deg = f.coupler_angle;
    s.o2x = f.o2x;
    s.o2y = f.o2y;
    s.o4x = f.o4x;
    s.o4y = f.o4y;
    s.theta2_first = f.theta2_first;
    s.theta2_last = f.theta2_last;
    show_report(f);
    mech::press_any_key();
    return true;
}

}  // namespace quadrik
