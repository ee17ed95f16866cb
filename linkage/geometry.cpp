// Four-bar geometry: link-length array, Grashof test, toggle angles, line
// intersection and the Roberts-Chebyshev cognates. Risky arithmetic runs through
// the linkage module's trap.
#include "linkage/geometry.h"

#include <cmath>
#include <utility>

#include "common/numeric.h"
#include "common/prompts.h"
#include "linkage/linkage_trap.h"
#include "platform/console.h"

namespace mech {

// The parameters come in the order L2, L3, L4, L1, but the slots follow the link numbers.
// report_toggle_angles reads the links by these slots, so a changed order here would change its
// result without any error.
void store_link_lengths(float l2, float l3, float l4, float l1, float coupler_distance,
                        LinkLengths& lengths) {
    lengths(0) = coupler_distance;
    lengths(1) = l1;
    lengths(2) = l2;
    lengths(3) = l3;
    lengths(4) = l4;
}

// The test reads only the array, which must therefore hold the four lengths on entry. The separate
// length parameters serve to refill it afterwards, because the sort destroys the link order.
void classify_grashof(float l2, float l3, float l4, float l1, float coupler_distance,
                      LinkLengths& lengths, std::string& grashof_flag) {
    grashof_flag = "Y";
    pc::cls();
    pc::locate(12, 20);
    pc::print("Linkage is ");
    // Three passes of neighbour swaps are enough to sort four values upwards: 4, 3, 2, 1 becomes
    // 3, 2, 1, 4, then 2, 1, 3, 4, then 1, 2, 3, 4. Slot 0, the coupler point distance, takes no
    // part.
    for (int pass = 1; pass <= 3; ++pass)
        for (int b = 1; b <= 3; ++b)
            if (lengths(b) >= lengths(b + 1)) std::swap(lengths(b), lengths(b + 1));
    // The sums are kept in double, so the exact comparison for the special case is not made on
    // sums rounded to single. Lengths 1, 2, 3, 4 give 5 against 5, "SC"; lengths 2, 3, 4, 6 give 8
    // against 7, "N".
    const double shortest_longest = static_cast<double>(lengths(1)) + lengths(4);
    const double others = static_cast<double>(lengths(2)) + lengths(3);
    if (shortest_longest > others) {
        pc::print("NOT");
        grashof_flag = "N";
    } else if (shortest_longest == others) {
        pc::print("Special Case");
        grashof_flag = "SC";
    }
    pc::println(" Grashof");
    pc::println();
    pc::println();
    press_any_key();
    store_link_lengths(l2, l3, l4, l1, coupler_distance, lengths);
}

// At a toggle links 3 and 4 are in line, so the distance from A to O4 is L3 + L4 or the difference
// of the two. The law of cosines then gives cos(theta2) as k0 - m for the sum and k0 + m for the
// difference. The lengths must be in link order, not sorted.
void report_toggle_angles(const LinkLengths& lengths, float& toggle_angle1, float& toggle_angle2) {
    const double l1 = lengths(1), l2 = lengths(2), l3 = lengths(3), l4 = lengths(4);
    float k1 = 0, k2 = 0;
    linkage_trap().run([&] {
        if (l1 == 0 || l2 == 0) platform::raise_failure(11);
        const float k0 =
            static_cast<float>((l2 * l2 + l1 * l1 - l3 * l3 - l4 * l4) / (2 * l1 * l2));
        const float m = static_cast<float>(l4 * l3 / (l1 * l2));
        const float sum = static_cast<float>(static_cast<double>(k0) + m);
        const float difference = static_cast<float>(static_cast<double>(k0) - m);
        platform::check_results(sum, difference);
        // Both are set only after the check, so a failure earlier in the block leaves them at 0.
        k1 = sum;
        k2 = difference;
    });
    // A cosine beyond 1 in size has no angle, so the other position is taken. L1 = 7, L2 = 4, L3 =
    // 3, L4 = 5 give k1 = 1.089 and k2 = 0.018, hence about 89 degrees.
    const float argument = std::fabs(k1) > 1 ? k2 : k1;
    linkage_trap().assign(toggle_angle1, [&] { return arc_cos(argument) * degrees_per_radian; });
    // The mirror image of the linkage in the ground line toggles too, at the opposite angle.
    toggle_angle2 = -toggle_angle1;

    pc::cls();
    pc::locate(12, 5);
    pc::println("This Non-Grashof linkage has two toggle positions when:");
    pc::println();
    pc::tab(10);
    pc::print("Theta2 = ");
    pc::print_number(toggle_angle1);
    pc::print("  and Theta2 = ");
    pc::print_number(toggle_angle2);
    pc::println("  degrees");
    pc::println();
    pc::tab(5);
    pc::println("Make note of these values for use in calculating the linkage data");
    pc::println();
    press_any_key();
}

void intersect_lines(float x1, float y1, float x2, float y2, float x3, float y3, float x4, float y4,
                     float& xi, float& yi, float& flag, std::string& message) {
    flag = 0;
    message = "";
    // These slopes stay in force for a vertical line, so an intersection is still computed
    // although flag is 1. With two vertical lines the slopes are equal and the parallel case
    // replaces the message.
    float m1 = 1e6f, m2 = 1e6f;
    if (x2 - x1 != 0) {
        m1 = static_cast<float>((static_cast<double>(y2) - y1) / (static_cast<double>(x2) - x1));
    } else {
        flag = 1;
        message = "Line 1 is vertical, has infinite slope";
    }
    if (x4 - x3 != 0) {
        m2 = static_cast<float>((static_cast<double>(y4) - y3) / (static_cast<double>(x4) - x3));
    } else {
        flag = 1;
        message = "Line 2 is vertical, has infinite slope";
    }
    const float b1 = static_cast<float>(y1 - static_cast<double>(x1) * m1);
    const float b2 = static_cast<float>(y3 - static_cast<double>(x3) * m2);
    if (m1 - m2 != 0) {
        // Setting m1 * x + b1 equal to m2 * x + b2 gives x. Slopes 1 and -1 with intercepts 0 and
        // 4 meet at (2, 2).
        xi = static_cast<float>((static_cast<double>(b2) - b1) / (static_cast<double>(m1) - m2));
        yi = static_cast<float>(static_cast<double>(xi) * m1 + b1);
    } else {
        flag = 1;
        message = "The lines are parallel - No intersection";
        xi = 0;
        yi = 0;
    }
}

void compute_cognates(CognateTable& cognates, CognateTable& angle_table) {
    for (int row = 2; row <= 3; ++row)
        for (int col = 1; col <= 6; ++col) cognates(row, col) = 0;
    for (int col = 1; col <= 6; ++col) angle_table(1, col) = cognates(1, col);

    const float l1 = cognates(1, 1), l2 = cognates(1, 2), l3 = cognates(1, 3), l4 = cognates(1, 4);
    const float rpa = cognates(1, 5), delta = cognates(1, 6);

    // The coupler triangle: A (crank end), B (rocker end), P (coupler point).
    float rpb = 0;
    law_of_cosines(l3, rpa, delta, rpb);
    float a = 0, b = 0, c = 0, d = 0;  // the scaled sides of the two other couplers
    // The two other couplers are triangles similar to the first, scaled by L2 / L3 and L4 / L3.
    // With L2 = 2, L3 = 4, L4 = 3, rpa = 2 and rpb = 4, the sides are a = 1, b = 2, c = 1.5 and d
    // = 3. A zero coupler leaves them all at 0.
    if (l3 != 0) {
        a = static_cast<float>(static_cast<double>(rpa) * l2 / l3);
        b = static_cast<float>(static_cast<double>(rpb) * l2 / l3);
        c = static_cast<float>(static_cast<double>(l4) * rpa / l3);
        d = static_cast<float>(static_cast<double>(l4) * rpb / l3);
    }
    float magnitude = 0, beta_deg = 0;
    // P is taken as seen from B with the axis pointing to A, so the polar angle is the triangle's
    // angle at B. The magnitude is not needed.
    rect_to_polar(static_cast<float>(l3 - rpa * std::cos(static_cast<double>(delta))),
                  static_cast<float>(rpa * std::sin(static_cast<double>(delta))), magnitude,
                  beta_deg);
    const float beta = static_cast<float>(beta_deg / degrees_per_radian);  // angle at B
    const float gamma =
        static_cast<float>(3.141592654 - (static_cast<double>(beta) + delta));  // at P

    float ground2 = 0, ground3 = 0;
    linkage_trap().run([&] {
        const double sum = static_cast<double>(l2) + l3 + l4;
        if (sum == 0) platform::raise_failure(11);
        // The bracketed sums are themselves L2 + L3 + L4 scaled by rpa / L3 or rpb / L3, so the
        // grounds equal L1 scaled likewise. With the sides above and L1 = 5, ground2 is 4.5 * 5 /
        // 9 = 2.5.
        const double r = static_cast<float>(l1 / sum);
        const float g2 = static_cast<float>((static_cast<double>(rpa) + a + c) * r);
        const float g3 = static_cast<float>((static_cast<double>(rpb) + d + b) * r);
        platform::check_results(g2, g3);
        ground2 = g2;
        ground3 = g3;
    });

    const float row2[] = {ground2, c, a, rpa, b, gamma};
    const float row3[] = {ground3, rpb, d, b, l4, beta};
    for (int col = 1; col <= 6; ++col) {
        angle_table(2, col) = row2[col - 1];
        angle_table(3, col) = row3[col - 1];
    }

    // Each cognate is listed with its shorter pivoted link as the crank. Read from
    // the other end, the coupler point lies on the other side of the coupler line,
    // so its angle changes sign.
    const float swapped2[] = {ground2, rpa, a, c, l2, -delta};
    const float swapped3[] = {ground3, b, d, rpb, c, -gamma};
    for (int col = 1; col <= 6; ++col) {
        // In the same example c = 1.5 is below rpa = 2, so row 2 stays, while rpb = 4 is not below
        // b = 2, so row 3 is swapped. Equal lengths take the swapped form.
        cognates(2, col) = c < rpa ? row2[col - 1] : swapped2[col - 1];
        cognates(3, col) = rpb < b ? row3[col - 1] : swapped3[col - 1];
    }
}

// k is not checked and must be 1 to 3; rows 2 and 3 are filled by compute_cognates.
void select_cognate(const CognateTable& cognates, float k, float& l2, float& l3, float& l4,
                    float& l1, float& coupler_distance, float& coupler_angle) {
    l1 = cognates(k, 1.0);
    l2 = cognates(k, 2.0);
    l3 = cognates(k, 3.0);
    l4 = cognates(k, 4.0);
    coupler_distance = cognates(k, 5.0);
    coupler_angle = cognates(k, 6.0);
}

}  // namespace mech
