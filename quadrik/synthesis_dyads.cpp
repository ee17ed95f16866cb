// The dyad solutions of the synthesis module: one dyad of two-position synthesis
// by either method, both dyads of three-position synthesis with their report,
// the shared table of the W, Z, U, S results, and the module's value prompt and
// no-linkage message. Called by the synthesis menu and the circle run.
#include <cmath>

#include "common/numeric.h"
#include "common/prompts.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/synthesis.h"
#include "quadrik/synthesis_report.h"

namespace quadrik {

namespace {

// Angle parameters in these solvers are in degrees; this conversion has to come before any sine or
// cosine, which take radians.
double rad(float degrees) { return synthesis_radians(degrees); }

// The 4 x 4 system of one dyad for rotations r2, r3 of its fixed link and the
// coupler rotations alpha2, alpha3; the right-hand side is P21, P31.
void build_three_position_system(float r2, float r3, const SynthesisData& s,
                                 platform::Table2<double>& a, platform::Table1<double>& b) {
    // Each position gives the vector equation W(e^(i*beta) - 1) + Z(e^(i*alpha) - 1) = P, split
    // into an x row and a y row, with the unknowns in the order Wx, Wy, Zx, Zy. The right-hand
    // dyad uses the same rows for U and S.
    const double rows[2][2] = {{rad(r2), rad(s.alpha2)}, {rad(r3), rad(s.alpha3)}};
    for (int k = 0; k < 2; ++k) {
        const double beta = rows[k][0], alpha = rows[k][1];
        // Both x equations come first, then both y equations: k = 1 fills rows 2 and 4, which pair
        // with P31x in b(2) and P31y in b(4). A change of this order needs the same change in the
        // assignments to b.
        const int x_row = 1 + k, y_row = 3 + k;
        // With beta = 90 and alpha = 0 degrees the x row is -1, -1, 0, 0 and the y row 1, -1, 0,
        // 0. A link that has rotation 0 at both positions gives two zero columns, and so a
        // singular system.
        a(x_row, 1) = std::cos(beta) - 1.0;
        a(x_row, 2) = -std::sin(beta);
        a(x_row, 3) = std::cos(alpha) - 1.0;
        a(x_row, 4) = -std::sin(alpha);
        a(y_row, 1) = std::sin(beta);
        a(y_row, 2) = std::cos(beta) - 1.0;
        a(y_row, 3) = std::sin(alpha);
        a(y_row, 4) = std::cos(alpha) - 1.0;
    }
    b(1) = s.p21x;
    b(2) = s.p31x;
    b(3) = s.p21y;
    b(4) = s.p31y;
}

// Solves one dyad; false when the system is singular (the vectors unchanged).
bool solve_dyad(float r2, float r3, float& vx, float& vy, float& cx, float& cy) {
    const SynthesisData& s = fb().design.synthesis;
    platform::Table2<double> a(4, 4);
    platform::Table1<double> b(4);
    float flag = 0;
    bool solved = false;
    synthesis_trap().run([&] {
        build_three_position_system(r2, r3, s, a, b);
        // The solver works in place: b goes in as the right-hand side and is read back as the
        // solution.
        mech::solve_linear_system(4, a, b, flag);
        if (flag != 0) return;
        const float x1 = static_cast<float>(b(1)), y1 = static_cast<float>(b(2));
        const float x2 = static_cast<float>(b(3)), y2 = static_cast<float>(b(4));
        // The narrowed values are checked before the references are written, so a failure here
        // leaves the caller's four components as they were instead of a mixture of old and new.
        platform::check_results(x1, y1, x2, y2);
        vx = x1, vy = y1, cx = x2, cy = y2;
        solved = true;
    });
    return solved;
}

// Reads the inputs from the design and the vectors from the module state, so it has to follow the
// solve that it reports.
void show_three_position_report() {
    const SynthesisData& s = fb().design.synthesis;
    pc::cls();
    pc::println();
    pc::println("For the following given and assumed values:");
    show_labelled_values({{" P21x = ", s.p21x}, {"   P21y = ", s.p21y}, {"  Alpha2 = ", s.alpha2}});
    show_labelled_values({{" P31x = ", s.p31x}, {"   P31y = ", s.p31y}, {"  Alpha3 = ", s.alpha3}});
    pc::print(" Beta2 = ");
    pc::print_number(mech::round2(s.beta2));
    pc::print("   Beta3 = ");
    pc::print_number(mech::round2(s.beta3));
    pc::print("   Gamma2 = ");
    pc::print_number(mech::round2(s.gamma2));
    pc::print("   Gamma3 = ");
    pc::print_number(mech::round2(s.gamma3));
    pc::println();
    pc::println();
    pc::println("The solution to the three position synthesis problem is:");
    show_dyad_tables();
}

}  // namespace

namespace {

// Only prints and waits: putting the earlier design back is left to the caller. An empty reason
// drops its line, and the key press holds the message until the user has read it.
void report_kept(const std::string& reason, const char* conclusion) {
    pc::println();
    if (!reason.empty()) pc::println(" " + reason);
    pc::println(conclusion);
    mech::press_any_key();
}

}  // namespace

void report_no_linkage(const std::string& reason) {
    report_kept(reason, " No linkage can be made from these values - the current linkage is kept.");
}

void report_no_circles(const std::string& reason) {
    report_kept(reason, " No circles can be made from these values - the current design is kept.");
}

void show_labelled_values(std::initializer_list<LabelledValue> items) {
    bool first = true;
    for (const LabelledValue& item : items) {
        if (!first) pc::zone();
        first = false;
        pc::print(item.label);
        pc::print_number(item.value);
    }
    pc::println();
}

void show_dyad_tables() {
    const SynthesisDyads& v = synth().dyads;
    // The values must come in the same order as the names, since position alone ties a heading to
    // its number. The rounding affects the display, not the stored vectors.
    auto table = [](const char* const names[4], std::initializer_list<float> values) {
        for (int k = 0; k < 4; ++k) {
            pc::zone();
            pc::print(names[k]);
        }
        pc::println();
        for (float x : values) {
            pc::zone();
            pc::print_number(mech::round3(x));
        }
        pc::println();
        pc::println();
    };
    static const char* const left[4] = {"Wx", "Wy", "Zx", "Zy"};
    static const char* const right[4] = {"Ux", "Uy", "Sx", "Sy"};
    table(left, {v.wx, v.wy, v.zx, v.zy});
    table(right, {v.ux, v.uy, v.sx, v.sy});
}

// Solves one dyad from P21 and alpha2. Method 1 takes the directions of both vectors and finds
// their lengths, writing the second one to length. Method 2 reads length as the size of the second
// vector and finds the first vector; first_angle then has no effect. Returns false when the
// divisor is rejected.
bool solve_two_position_dyad(int method, float first_angle, float second_angle, float link_rotation,
                             float& length, float& first_x, float& first_y, float& second_x,
                             float& second_y) {
    const SynthesisData& s = fb().design.synthesis;
    const double theta = rad(first_angle), phi = rad(second_angle);
    const double beta = rad(link_rotation), alpha = rad(s.alpha2);
    if (method == 2) {
        synthesis_trap().run([&] {
            const float x = static_cast<float>(length * std::cos(phi));
            const float y = static_cast<float>(length * std::sin(phi));
            platform::check_results(x, y);
            // Stored before the divisor is tested, so in method 2 a false return can still leave a
            // new second vector beside the old first one.
            second_x = x;
            second_y = y;
        });
    }
    float a = 0, b = 0, c = 0, d = 0, det = 0;
    // The coefficients are built in temporaries and copied out after the check. A failure
    // therefore leaves det at 0 for the divisor test below.
    synthesis_trap().run([&] {
        float ta = 0, tb = 0, tc = 0, td = 0;
        if (method == 1) {
            // Each coefficient is the change of a unit vector's component over its rotation: ta
            // equals cos(theta + beta) - cos(theta), and tc is the same with sines. For theta = 0,
            // phi = 90 and both rotations 90 degrees, ta, tb, tc, td are -1, -1, 1, -1 and the
            // determinant is 1 + 1 = 2.
            ta = static_cast<float>(std::cos(theta) * (std::cos(beta) - 1.0) -
                                    std::sin(theta) * std::sin(beta));
            tb = static_cast<float>(std::cos(phi) * (std::cos(alpha) - 1.0) -
                                    std::sin(phi) * std::sin(alpha));
            tc = static_cast<float>(std::sin(theta) * (std::cos(beta) - 1.0) +
                                    std::cos(theta) * std::sin(beta));
            td = static_cast<float>(std::sin(phi) * (std::cos(alpha) - 1.0) +
                                    std::cos(phi) * std::sin(alpha));
        } else {
            ta = static_cast<float>(std::cos(beta) - 1.0);
            tb = static_cast<float>(std::sin(beta));
            tc = static_cast<float>(std::cos(alpha) - 1.0);
            td = static_cast<float>(std::sin(alpha));
        }
        // Method 2 needs (cos(beta) - 1)^2 + sin(beta)^2, which reduces to 2 - 2cos(beta), or -2 *
        // ta. At beta = 90 degrees that is 2; at beta = 0 it vanishes, because a link that does
        // not turn cannot contribute any displacement.
        const float tdet =
            method == 1
                ? static_cast<float>(static_cast<double>(ta) * td - static_cast<double>(tb) * tc)
                : static_cast<float>(-2.0 * ta);
        platform::check_results(ta, tb, tc, td, tdet);
        a = ta, b = tb, c = tc, d = td, det = tdet;
    });
    float zero = 0;
    mech::check_divisor(
        det, method == 1 ? "for two position method 1" : "for two position method 2", zero);
    if (zero != 0) return false;
    synthesis_trap().run([&] {
        // The lengths and the target vector are stored in single precision
        // before the vectors are made from them.
        if (method == 1) {
            // Cramer's rule for w*a + z*b = P21x and w*c + z*d = P21y. With coefficients -1, -1,
            // 1, -1 and P21 = (1, 0), w and z are both -0.5; a negative length points the vector
            // opposite to its given angle.
            const float w = static_cast<float>(
                (static_cast<double>(s.p21x) * d - static_cast<double>(b) * s.p21y) / det);
            const float z = static_cast<float>(
                (static_cast<double>(s.p21y) * a - static_cast<double>(s.p21x) * c) / det);
            const float wx = static_cast<float>(w * std::cos(theta)),
                        wy = static_cast<float>(w * std::sin(theta));
            const float zx = static_cast<float>(z * std::cos(phi)),
                        zy = static_cast<float>(z * std::sin(phi));
            platform::check_results(z, wx, wy, zx, zy);
            length = z;
            first_x = wx, first_y = wy, second_x = zx, second_y = zy;
        } else {
            // R is what is left of P21 after the second vector's own displacement, Z(e^(i*alpha) -
            // 1), is taken away; the first vector has to supply it.
            const float rx = static_cast<float>(-static_cast<double>(c) * second_x +
                                                static_cast<double>(d) * second_y + s.p21x);
            const float ry = static_cast<float>(-static_cast<double>(c) * second_y -
                                                static_cast<double>(d) * second_x + s.p21y);
            // Divides R by e^(i*beta) - 1 as complex numbers: multiplying by the conjugate, a -
            // ib, leaves the real det as the divisor.
            const float wx = static_cast<float>(
                (static_cast<double>(rx) * a + static_cast<double>(ry) * b) / det);
            const float wy = static_cast<float>(
                (static_cast<double>(ry) * a - static_cast<double>(rx) * b) / det);
            platform::check_results(wx, wy);
            first_x = wx, first_y = wy;
        }
    });
    return true;
}

ThreePositionPass solve_three_position_pass(bool report_partial) {
    SynthesisDyads& v = synth().dyads;
    const SynthesisData& s = fb().design.synthesis;
    ThreePositionPass pass;
    // The right dyad is tried even if the left one fails, so the result tells which side was
    // solved. When a partial report is asked for, a failed side shows the values its vectors held
    // before the pass.
    pass.left = solve_dyad(s.beta2, s.beta3, v.wx, v.wy, v.zx, v.zy);
    pass.right = solve_dyad(s.gamma2, s.gamma3, v.ux, v.uy, v.sx, v.sy);
    if (report_partial || (pass.left && pass.right)) show_three_position_report();
    return pass;
}

bool solve_three_position_dyads(const std::string&, int) {
    // A pass can replace one dyad and fail on the other, so both are saved first and put back
    // together; otherwise the module state would mix the halves of two linkages.
    const SynthesisDyads before = synth().dyads;
    const ThreePositionPass pass = solve_three_position_pass(false);
    if (pass.left && pass.right) return true;
    synth().dyads = before;
    return false;
}

}  // namespace quadrik
