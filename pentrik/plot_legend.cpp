// The side legend of the five-bar plots and animation: program, user, design
// number, date and time, link lengths, coupler point, gears, assembly, crank
// speed and range, laid out by screen mode. Called by the plots and the animation.
#include <string>

#include "common/numeric.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "pentrik/design.h"
#include "pentrik/plot.h"
#include "platform/console.h"

namespace pentrik {
namespace {

void foreground(float colour) { pc::color(platform::index_of(colour)); }

std::string text_of(float x) { return platform::format_free_number(x); }

// The lines below the first one; the rows and the range words differ by mode.
void legend_lines(bool vga) {
    const FiveBarModule& m = gm();
    const GearedDesign& d = m.design;
    auto at = [](int row, const std::string& text) {
        mech::print_at(2, static_cast<float>(row), text);
    };
    const int shift = vga ? 1 : 0;
    at(4 + shift, m.identity.user_name);
    at(5 + shift, "Design # " + text_of(m.identity.design_number));
    at(6 + shift, m.identity.date);
    at(7 + shift, m.identity.time);
    static const char* const names[] = {"L1 = ", "L2 = ", "L3 = ", "L4 = ", "L5 = "};
    for (int k = 1; k <= 5; ++k) {
        std::string line = names[k - 1] + text_of(mech::round2(m.five_bar_link_lengths(k)));
        if (k == 1) line += " " + m.config.unit_labels(6);
        at(8 + k + shift, line);
    }
    const int low = vga ? 2 : 0;  // the rows below the links move down by 2 in "V"
    at(14 + low, "Cplrpt = " + d.coupler_distance_text);
    at(15 + low, "@ " + d.coupler_angle_text + " deg");
    at(17 + low, "Gear Ratio " + text_of(d.gear_ratio));
    at(18 + low,
       "Phase Angle " + text_of(mech::round0(static_cast<float>(d.phase * m.degrees_per_radian))));
    at(19 + low, d.assembly_text);
    const char* const units[] = {"Deg", "Sec", "Deg"};
    const int mode = platform::index_of(d.calculation_mode);
    const std::string unit = mode >= 1 && mode <= 3 ? units[mode - 1] : "";
    at(vga ? 23 : 20, "w2 = " + text_of(m.step.omega2) + " Rad/Sec");
    at(vga ? 24 : 21, d.motion.range_start_text + (vga ? " to " : " to  ") +
                          d.motion.range_final_text + " " + unit);
    at(vga ? 25 : 22, (vga ? "by " : "by    ") + d.motion.range_step_text + " " + unit);
}

}  // namespace

void five_bar_draw_plot_legend() {
    const FiveBarModule& m = gm();
    const mech::ColourScheme& c = mech::colours();
    const std::string& mode = m.config.screen_mode;
    const std::string name = mech::session().program_name + " " + m.version;
    if (mode == "C" || mode == "E") {
        if (mode == "E") mech::set_console_colours(c.tic_colour, c.background_colour);
        mech::print_at(2, 1, name);
        if (mode == "E") mech::set_console_colours(c.sidebar_colour, c.background_colour);
        legend_lines(false);
    } else if (mode == "V") {
        if (m.config.monitor_type == "C" || c.inverse_video == 1) {
            float blue = 42, green = 42, red = 42;
            mech::set_palette_rgb(0, blue, green, red);
        }
        foreground(c.tic_colour);
        mech::print_at(2, 1, name);
        foreground(c.sidebar_colour);
        legend_lines(true);
        foreground(c.text_colour);
    }
}

}  // namespace pentrik
