// The three power charts of result 11: the phase angles and the power strokes of
// the cylinders as bars over the crank angle, and ENGISUB2's routines that draw
// the chart's frame, rows, grid and bars. Called by the result selection.
#include "engine/power_charts.h"

#include <cmath>

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "engine/assemble.h"
#include "engine/design.h"
#include "engine/plot.h"
#include "engine/plot_parts.h"
#include "platform/console.h"

namespace engine {

namespace {

platform::Graphics& gfx() { return platform::machine().gfx; }
const std::string& mode() { return em().config.screen_mode; }
int colour(float c) { return platform::index_of(c); }

// One power chart: a row per cylinder with its bar from start(k).
template <class F>
void power_chart(const std::string& caption, float h, float factor, F&& start) {
    EngineModule& m = em();
    const int n = platform::index_of(m.design.cylinders);
    mech::set_graphics_screen(mode(), mech::colours().background_colour);
    engine_draw_plot_frame();
    draw_flywheel_caption(caption, m.coefficient_of_fluctuation, m.selection.choice);
    draw_power_chart_frame(h, static_cast<float>(n), factor);
    // With factor 1 the first row starts at pixel 35, 12 below the frame's top edge at 23, and
    // each next row starts where the last one ends: five cylinders give h = 26 and rows from 35 to
    // 61, 61 to 87 and so on.
    float top = mech::round0(35 * factor);
    for (int k = 1; k <= n; ++k) {
        draw_power_chart_row(top, top + h);
        draw_power_chart_grid(1.5f);
        draw_power_chart_marker(1.5f);
        draw_power_stroke_bar(start(k));
        top += h;
    }
    // The last row's view is still active here; it is dropped first so that the title is not
    // confined to that row.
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
    // Phase angles cover one turn but the rows are scaled to 720, so each angle is doubled: 90
    // degrees is drawn at 180, and the grid lines at 180, 360, 540 and 720 stand for 90, 180, 270
    // and 360 degrees.
    power_chart("Phase Angles in Cylinder Order - over 360 deg", h, factor,
                [&](int k) { return 2 * t.phase_angle(k); });
    pc::cls();
    power_chart("Power Strokes in Cylinder Order - over 720 deg", h, factor,
                [&](int k) { return t.power_angle(k); });
    // Here row k belongs to the cylinder that firing_order(k) names, not to cylinder k.
    power_chart("Power Strokes in Firing Order - over 720 deg", h, factor,
                [&](int k) { return t.power_angle(t.firing_order(k)); });
    if (mode() != "C")
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
}

void draw_power_chart_frame(float h, float n, float factor) {
    if (mode() == "C") return;
    const int y0 = static_cast<int>(mech::round0(23 * factor));
    gfx().view(250, y0, 630, static_cast<int>(h * n + y0 + 8 * factor), -1, 1);
}

// Must come before the grid, marker and bar of a row, which draw in the units set here: x is the
// crank angle with a margin on both sides of 0 to 720, and y runs from -2 to 2 whatever the row's
// height in pixels.
void draw_power_chart_row(float top, float bottom) {
    gfx().view(250, static_cast<int>(top), 630, static_cast<int>(bottom));
    gfx().window(-70, -2, 760, 2);
}

void draw_power_chart_grid(float y) {
    if (mode() != "C") pc::color(colour(mech::colours().tic_colour));
    const int c = mode() != "C" ? colour(mech::colours().tic_colour) : 1;
    for (float x : {180.0f, 360.0f, 540.0f, 720.0f}) gfx().line(x, -y, x, y, c, 0xF33C);
}

void draw_power_chart_marker(float y) {
    const int c = colour(mech::colours().tic_colour);
    gfx().line(0, 0, 720, 0, c);
    gfx().line(0, -y, 0, y, c);
}

// One stroke is 180 units long; the bar fills y from 0 to -1, on one side of the marker's base
// line.
void draw_power_stroke_bar(float start) { gfx().box(start, 0, start + 180, -1, 4, true); }

}  // namespace engine
