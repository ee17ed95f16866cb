// The cognate table of the four-bar analyser: row 1 is the design the cognates
// were made from, rows 2 and 3 the two other linkages with its coupler curve.
#include "quadrik/cognates.h"

#include "common/numeric.h"
#include "linkage/geometry.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/menu_items.h"

namespace quadrik {

// Copies the design into row 1 and has the other two cognates worked out from it. It must run
// after each change of the design's geometry; until then the choice of a cognate and the Cayley
// diagram work from the tables of the former linkage.
void four_bar_refresh_cognates() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    const float design[] = {d.l1, d.l2, d.l3, d.l4, d.coupler_distance, d.coupler_angle};
    for (int col = 1; col <= 6; ++col) m.cognate_table(1, col) = design[col - 1];
    d.coupler_distance_text = platform::format_free_number(d.coupler_distance);
    d.coupler_angle_text = mech::degree_text(d.coupler_angle);
    mech::compute_cognates(m.cognate_table, m.cognate_angle_table);
    m.current_cognate = 1;
}

void four_bar_choose_cognate() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    pc::cls();
    pc::locate(10, 15);
    pc::print("The current Linkage is Cognate ");
    pc::print_number(m.current_cognate);
    pc::println();
    pc::println();
    pc::tab(20);
    pc::println("Choose Cognate  #1,  #2  or  #3");
    pc::println();
    float flag = 0;
    do {
        pc::spaces(15);
        m.current_cognate = static_cast<float>(pc::input_number("  1,  2,  or  3 "));
        pc::println();
        mech::check_range(m.current_cognate, 1, 3, flag);
    } while (flag != 0);
    // The links are passed as L2, L3, L4, L1, not in the table's column order. The table is not
    // refreshed here, so the numbers 1 to 3 keep their meaning from one choice to the next.
    mech::select_cognate(m.cognate_table, m.current_cognate, d.l2, d.l3, d.l4, d.l1,
                         d.coupler_distance, d.coupler_angle);
    // Only the text is rounded; the design keeps the full value.
    d.coupler_distance_text = platform::format_free_number(mech::round2(d.coupler_distance));
    d.coupler_angle_text = mech::degree_text(d.coupler_angle);
    // The result tables still belong to the former linkage.
    m.results_valid_flag = 0;
}

}  // namespace quadrik
