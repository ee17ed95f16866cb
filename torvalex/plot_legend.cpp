// The side panel of the dynamics plots and the animation: program and version,
// user, design number, date and time, link lengths, Grashof class, assembly,
// coupler point, crank speed and range, the external torques and the friction,
// laid out by screen mode. Called by the plots and the animation.
#include "common/numeric.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"
#include "platform/devices.h"
#include "torvalex/design.h"
#include "torvalex/error_trap.h"
#include "torvalex/plot.h"

namespace torvalex {

namespace {

std::string text_of(float x) { return platform::format_free_number(x); }
void ink(float colour) { pc::color(platform::index_of(colour)); }

// The rows of the panel's lines by layout; 0 for a line the layout leaves out.
struct PanelRows {
    int grashof, assembly, coupler, angle, omega, range, step, torque3, torque4, friction;
};

void panel_lines(const PanelRows& rows, bool rounded_lengths) {
    DynamicsModule& m = tv();
    const DynamicsDesign& d = m.design;
    auto at = [](int row, const std::string& text) {
        if (row) mech::print_at(2, static_cast<float>(row), text);
    };
    at(5, m.identity.user_name);
    at(6, "Design # " + text_of(m.identity.design_number));
    at(7, platform::clock_date());
    at(8, platform::clock_time());
    static const char* const names[] = {"L1 = ", "L2 = ", "L3 = ", "L4 = "};
    for (int k = 1; k <= 4; ++k) {
        const float length = d.dynamics_link_lengths(k);
        std::string line = names[k - 1] + text_of(rounded_lengths ? mech::round2(length) : length);
        if (k == 1) line += " " + m.config.unit_labels(6);
        at(9 + k, line);
    }
    at(rows.grashof, "Grashof = " + d.grashof_flag);
    at(rows.assembly, d.assembly_text);
    at(rows.coupler, "Cplrpt = " + d.coupler_distance_text);
    at(rows.angle, "@ " + d.coupler_angle_text + " deg");
    if (d.calculation_mode != 2)
        at(rows.omega, "w2 = " + text_of(mech::round2(d.motion.omega2)) + " Rad/Sec");
    std::string unit;
    main_trap().run([&] { unit = m.range_unit_labels(d.calculation_mode); });
    at(rows.range, d.motion.range_start_text + " to " + d.motion.range_final_text + " " + unit);
    at(rows.step, "by " + d.motion.range_step_text + " " + unit);
    at(rows.torque3, "Torque3 = " + text_of(mech::round1(d.load3.torque)));
    at(rows.torque4, "Torque4 = " + text_of(mech::round1(d.load4.torque)));
    at(rows.friction, "Friction = " + text_of(mech::round1(d.coupler_friction_force)));
}

}  // namespace

void dynamics_draw_plot_legend() {
    DynamicsModule& m = tv();
    const mech::ColourScheme& c = mech::colours();
    const std::string& mode = m.config.screen_mode;
    if (mode == "V") {
        ink(c.tic_colour);
        mech::print_at(2, 1, "Torvalex " + m.version);
        ink(c.sidebar_colour);
        panel_lines({15, 16, 18, 19, 21, 22, 23, 25, 26, 27}, true);
        if (m.config.monitor_type == "C" || c.inverse_video == 1) {
            float grey = 42, same = 42, again = 42;
            mech::set_palette_rgb(0, grey, same, again);
        }
        ink(c.text_colour);
    } else if (mode == "C" || mode == "E") {
        if (mode == "E") ink(c.tic_colour);
        mech::print_at(2, 1, "TorvaLex " + m.version);
        if (mode == "E") ink(c.sidebar_colour);
        panel_lines({14, 0, 15, 16, 18, 19, 20, 21, 22, 0}, false);
    }
}

}  // namespace torvalex
