// The side legend and the title line of the four-bar plots: program, user, design
// number, date and time, link lengths, cognate, coupler point, crank speed and
// range, laid out by screen mode; the title line is the shared linkage one.
// Called by the plots and the animation.
#include "common/numeric.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/plot_title.h"
#include "platform/console.h"
#include "platform/devices.h"
#include "quadrik/design.h"
#include "quadrik/error_trap.h"
#include "quadrik/plot.h"
#include "quadrik/print.h"

namespace quadrik {
namespace {

void foreground(float colour) { pc::color(platform::index_of(colour)); }

std::string text_of(float x) { return platform::format_free_number(x); }

// The lines shared by both layouts; rows differ by mode.
struct LegendRows {
    // Screen rows in the order the initialisers below fill them. A 0 leaves out the Grashof or
    // assembly line; the other rows are printed without such a test and need a real row.
    int cognate, grashof, assembly, coupler, angle, omega, range, step;
};

// User, design number, date and time take rows 5 to 8 and the link lengths rows 10 to 13 in either
// layout, so the rows passed in must start below 13.
void legend_lines(const LegendRows& rows) {
    FourBarModule& m = fb();
    const LinkageDesign& d = m.design;
    mech::print_at(2, 5, m.identity.user_name);
    mech::print_at(2, 6, "Design # " + text_of(m.identity.design_number));
    mech::print_at(2, 7, platform::clock_date());
    // The first five characters keep hours and minutes and drop the seconds.
    mech::print_at(2, 8, platform::clock_time().substr(0, 5));
    static const char* const names[] = {"L1 = ", "L2 = ", "L3 = ", "L4 = "};
    for (int k = 1; k <= 4; ++k) {
        // Rounding to two decimals affects the display alone. The unit is added to the L1 line and
        // holds for all four lengths.
        std::string line = names[k - 1] + text_of(mech::round2(m.four_bar_link_lengths(k)));
        if (k == 1) line += " " + m.config.unit_labels(6);
        mech::print_at(2, static_cast<float>(9 + k), line);
    }
    mech::print_at(2, static_cast<float>(rows.cognate), "Cognate #" + text_of(m.current_cognate));
    if (rows.grashof) mech::print_at(2, static_cast<float>(rows.grashof), d.grashof_flag);
    if (rows.assembly) mech::print_at(2, static_cast<float>(rows.assembly), d.assembly_text);
    mech::print_at(2, static_cast<float>(rows.coupler), "Cplrpt = " + d.coupler_distance_text);
    mech::print_at(2, static_cast<float>(rows.angle), "@ " + d.coupler_angle_text + " deg");
    mech::print_at(2, static_cast<float>(rows.omega),
                   "w2 = " + text_of(d.omega2_current) + " Rad/Sec");
    // The unit starts empty, so if the trapped lookup assigns nothing, the range and step lines
    // are still printed, just without a unit.
    std::string unit;
    main_trap().run([&] { unit = m.range_unit_labels(d.calculation_mode); });
    mech::print_at(2, static_cast<float>(rows.range),
                   d.motion.range_start_text + " to " + d.motion.range_final_text + " " + unit);
    mech::print_at(2, static_cast<float>(rows.step), "by " + d.motion.range_step_text + " " + unit);
}

}  // namespace

// Modes "C" and "E" share one layout and "V" has a longer one with the Grashof and assembly lines;
// any other mode prints no legend. Colours are left alone in mode "C".
void four_bar_draw_plot_legend() {
    FourBarModule& m = fb();
    const mech::ColourScheme& c = mech::colours();
    const std::string& mode = m.config.screen_mode;
    const std::string name = mech::session().program_name + " " + m.version;
    if (mode == "C" || mode == "E") {
        if (mode == "E") mech::set_console_colours(c.tic_colour, c.background_colour);
        mech::print_at(2, 1, name);
        if (mode == "E") mech::set_console_colours(c.sidebar_colour, c.background_colour);
        // Cognate on 14, coupler point on 15 and 16, speed on 18, range on 19 and 20; the two
        // zeros drop the Grashof and assembly lines, and row 17 stays blank.
        legend_lines({14, 0, 0, 15, 16, 18, 19, 20});
    } else if (mode == "V") {
        foreground(c.tic_colour);
        mech::print_at(2, 1, name);
        foreground(c.sidebar_colour);
        legend_lines({15, 16, 17, 19, 20, 22, 23, 24});
        // This comes after the legend is printed, and the text colour is left as the foreground
        // for whatever is drawn next.
        if (m.config.monitor_type == "C" || c.inverse_video == 1) {
            four_bar_set_background_grey();
            foreground(c.text_colour);
        }
    }
}

void four_bar_set_background_grey() {
    // Equal shares of blue, green and red make a grey, so the single session value sets how bright
    // the background is.
    const float level = mech::session().background_grey;
    float blue = level, green = level, red = level;
    mech::set_palette_rgb(0, blue, green, red);
}

void four_bar_draw_plot_title(float colour) {
    const FourBarModule& m = fb();
    const FourBarOutputChoice& choice = four_bar_output_choice();
    mech::draw_linkage_plot_title(colour, m.config.screen_mode, choice.result_item,
                                  choice.current_title, m.config.unit_labels);
}

}  // namespace quadrik
