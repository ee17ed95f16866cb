// The animation screen of result 20 and the three power charts of result 11 (the
// main module's parts; the drawing routines are ENGISUB2's). Called by the plot
// menu and the result selection.
#include <cmath>

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "engine/assemble.h"
#include "engine/design.h"
#include "engine/plot.h"
#include "engine/print.h"
#include "platform/console.h"

namespace engine {

namespace {

platform::Graphics& gfx() { return platform::machine().gfx; }
const std::string& mode() { return em().config.screen_mode; }

void back_to_text_screen() {
    gfx().view_reset();
    gfx().screen(0);
    if (mode() != "C")
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
}

// One power chart: a row per cylinder with its bar from start(k).
template <class F>
void power_chart(const std::string& caption, float h, float factor, F&& start) {
    EngineModule& m = em();
    const int n = platform::index_of(m.design.cylinders);
    mech::set_graphics_screen(mode(), mech::colours().background_colour);
    engine_draw_plot_frame();
    draw_flywheel_caption(caption, m.coefficient_of_fluctuation, m.selection.choice);
    draw_power_chart_frame(h, static_cast<float>(n), factor);
    float top = mech::round0(35 * factor);
    for (int k = 1; k <= n; ++k) {
        draw_power_chart_row(top, top + h);
        draw_power_chart_grid(1.5f);
        draw_power_chart_marker(1.5f);
        draw_power_stroke_bar(start(k));
        top += h;
    }
    gfx().view_reset();
    mech::print_figure_title(mode());
    mech::wait_for_key();
    back_to_text_screen();
}

}  // namespace

void show_power_charts() {
    EngineModule& m = em();
    const CylinderTable& t = m.cylinder;
    float factor = 1;
    screen_aspect_factor(factor);
    show_firing_arrangement();
    const float h = mech::round0(130 * factor / m.design.cylinders);
    power_chart("Phase Angles in Cylinder Order - over 360 deg", h, factor,
                [&](int k) { return 2 * t.phase_angle(k); });
    pc::cls();
    power_chart("Power Strokes in Cylinder Order - over 720 deg", h, factor,
                [&](int k) { return t.power_angle(k); });
    power_chart("Power Strokes in Firing Order - over 720 deg", h, factor,
                [&](int k) { return t.power_angle(t.firing_order(k)); });
    if (mode() != "C")
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
}

void engine_animate() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    mech::set_graphics_screen(mode(), mech::colours().background_colour);
    mech::set_polar_viewport(mode(), mech::colours().background_colour);
    float ignored = 0;
    xy_max_and_mean(m.curves.piston_position, m.curves.piston_position, engine_angle_steps,
                    s.max_all, s.max_x, s.max_y, ignored, ignored);
    float radius = m.design.bore / 2 + s.max_all;
    s.max_all = radius;
    mech::set_polar_window(radius);
    std::string scale;
    mech::format_round1(radius, scale);
    mech::draw_polar_axes(radius, scale, mode());
    mech::draw_polar_axis_names("X", "Y", mode());
    plot_balance_caption();
    engine_draw_plot_frame();
    mech::print_figure_title(mode());
    gfx().pset(0, 0, 1);
    run_engine_animation();
    back_to_text_screen();
}

}  // namespace engine
