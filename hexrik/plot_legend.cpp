// The title line and side legend of the six-bar plots: program, user, design
// number, date and time, link lengths, a coupler point and the range, laid out by
// screen mode. Called by the plots and the animation.
#include <string>

#include "common/numeric.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "hexrik/design.h"
#include "hexrik/error_trap.h"
#include "hexrik/plot.h"
#include "hexrik/print.h"
#include "platform/console.h"
#include "platform/devices.h"
#include "platform/numfmt.h"

namespace hexrik {

namespace {

// Colour schemes hold their colours as floats, so the value is turned into an index before the
// console takes it.
void foreground(float colour) { pc::color(platform::index_of(colour)); }

std::string text_of(float x) { return platform::format_free_number(x); }

void line_at(float row, const std::string& text) { mech::print_at(2, row, text); }

// The calculation mode itself is the index into the labels, which start-up fills for 1 to 3; mode
// 3 gives "Deg". The lookup runs under the main trap because the mode is a stored number.
std::string range_unit() {
    const SixBarModule& m = hx();
    std::string unit;
    main_trap().run([&] { unit = m.range_unit_labels(m.design.calculation_mode); });
    return unit;
}

// Shows all six lengths unrounded from the link length table, and the coupler point of link 5. The
// layout for mode "V" reads the design's own lengths and shows the coupler point of link 3
// instead.
void legend_c_or_e() {
    const SixBarModule& m = hx();
    const TwoStageDesign& d = m.design;
    if (m.config.screen_mode == "E")
        mech::set_console_colours(mech::colours().tic_colour, mech::colours().background_colour);
    line_at(2, mech::session().program_name + "  " + m.version);
    line_at(4, m.identity.user_name);
    line_at(5, "Design # " + text_of(m.identity.design_number));
    line_at(6, platform::clock_date());
    line_at(7, platform::clock_time());
    // Link k goes on row 8 + k, so L1 stands on row 9 and L6 on row 14, directly above the coupler
    // point on row 15.
    for (int k = 1; k <= 6; ++k)
        line_at(static_cast<float>(8 + k),
                "L" + std::to_string(k) + " = " + text_of(m.six_bar_link_lengths(k)));
    line_at(15, "Cplrpt = " + d.p5_text);
    line_at(16, "@ " + d.delta5_text + " deg");
    const std::string unit = range_unit();
    line_at(18, "From  " + d.motion.range_start_text + " " + unit);
    line_at(19, "to    " + d.motion.range_final_text);
    line_at(20, "by    " + d.motion.range_step_text + " " + unit);
}

void legend_v() {
    const SixBarModule& m = hx();
    const TwoStageDesign& d = m.design;
    const mech::ColourScheme& c = mech::colours();
    foreground(c.tic_colour);
    line_at(1, mech::session().program_name + "  " + m.version);
    foreground(c.sidebar_colour);
    line_at(4, m.identity.user_name);
    line_at(6, "Design # " + text_of(m.identity.design_number));
    line_at(7, platform::clock_date());
    line_at(8, platform::clock_time());
    // Label 6 is the unit of result item 6, the positions, and so fits a length. It is printed
    // once, after L1, and holds for the lengths below.
    line_at(10, "L1 = " + text_of(mech::round2(d.l1)) + " " + m.config.unit_labels(6));
    // The array counts from 0 and the links from 2: k = 0 prints L2 on row 11, k = 2 prints L4 on
    // row 13.
    const float rounded[] = {d.l2, d.l3, d.l4};
    for (int k = 0; k < 3; ++k)
        line_at(static_cast<float>(11 + k),
                "L" + std::to_string(k + 2) + " = " + text_of(mech::round2(rounded[k])));
    line_at(14, "L5 = " + text_of(d.l5));
    line_at(15, "L6 = " + text_of(d.l6));
    line_at(18, "Cplrpt = " + d.p3_text);
    line_at(19, "@ " + d.delta3_text + " deg");
    line_at(21, "w2 = " + text_of(d.omega2_current) + " Rad/Sec");
    const std::string unit = range_unit();
    line_at(22, d.motion.range_start_text + " to " + d.motion.range_final_text + " " + unit);
    line_at(23, "by " + d.motion.range_step_text + " " + unit);
    if (m.config.monitor_type == "C" || c.inverse_video == 1) {
        float blue = 42, green = 42, red = 42;
        mech::set_palette_rgb(0, blue, green, red);
    }
    // Leaves the text colour set, so that later output does not come out in the sidebar colour.
    foreground(c.text_colour);
}

}  // namespace

// A screen mode other than "C", "E" or "V" draws no legend.
void six_bar_draw_plot_legend() {
    const std::string& mode = hx().config.screen_mode;
    if (mode == "C" || mode == "E") legend_c_or_e();
    else if (mode == "V") legend_v();
}

// Reads the shared output choice, so the item and its title must be set before the call.
void six_bar_draw_plot_title() {
    const SixBarModule& m = hx();
    const SixBarOutputChoice& choice = six_bar_output_choice();
    const std::string& mode = m.config.screen_mode;
    const int item = platform::index_of(choice.result_item);
    if (mode != "C") foreground(mech::colours().menu_colour);
    // Titles of items 4 to 6 are longer, since a point's name follows the quantity, and start four
    // columns further left.
    const float column = item >= 4 && item <= 6 ? 19 : 23;
    const float row = mode == "V" ? 2 : 3;
    mech::print_at(column, row, choice.current_title);
    main_trap().run([&] { mech::print_at(58, row, "  " + m.config.unit_labels(item)); });
    if (mode != "C") foreground(mech::colours().text_colour);
}

}  // namespace hexrik
