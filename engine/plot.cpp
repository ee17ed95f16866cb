// The plot menu (main-menu item 5) and the curve and polar plots of the selected
// result. Called by the main menu.
#include "engine/plot.h"

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "engine/animate.h"
#include "engine/design.h"
#include "engine/plot_parts.h"
#include "engine/print.h"
#include "engine/result_choice.h"
#include "platform/console.h"

namespace engine {

namespace {

platform::Graphics& gfx() { return platform::machine().gfx; }

// The plot settings of the current plot.
struct PlotSettings {
    // Despite its name, end_angle is the last table entry to draw: 240 means entries 0 to 240,
    // which is 241 points. Style 2 draws the plain line, 1 adds a ray from the origin to each
    // point and 3 adds a dot; both of these also place pin markers.
    float end_angle = 240, style = 2;
};

PlotSettings& settings() {
    // The static object carries the menu's choices to draw_result_curve, so they must be set
    // before engine_plot_results is called.
    static PlotSettings p;
    return p;
}

int result() { return platform::index_of(em().selection.choice); }
bool polar_result(int r) { return r == 9 || r == 10 || r == 17; }
const std::string& mode() { return em().config.screen_mode; }

void text_colours() {
    if (mode() != "C")
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
}

// The curve frame; false when the plot has only one point.
bool draw_curve_frame() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    mech::set_plot_viewport_indented(mode(), mech::colours().background_colour);
    // The maximum and mean have to be worked out before the window, the scale and the average line
    // below, which all read them from the selection.
    work_y_max_and_mean();
    const float xmax = 720;
    float ymax = s.max_y + 0.1f, one_point = 0;
    mech::set_plot_window(xmax, ymax, one_point);
    if (one_point == 1) return false;
    std::string scale;
    mech::format_round1(s.max_y, scale);
    mech::draw_plot_axes(xmax, ymax);
    mech::draw_y_axis_labels(scale, mode());
    draw_crank_angle_labels("Theta");
    mech::draw_tic_marks(xmax, ymax, mode());
    draw_average_line(s.mean_y, xmax);
    draw_flywheel_caption(s.caption, m.coefficient_of_fluctuation, s.choice);
    // The negated comparison also holds when ymax is not a number, which a plain test for 0.9 or
    // less would miss.
    if (!(ymax > 0.9f)) mech::print_at(36, 10, s.label + " is zero everywhere");
    return true;
}

void draw_polar_frame() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    mech::set_polar_viewport(mode(), mech::colours().background_colour);
    work_xy_max_and_mean();
    // The window takes a least radius for a result that is zero everywhere; the
    // axes, the scale and the markers use the radius it took.
    mech::set_polar_window(s.max_all);
    std::string scale;
    mech::format_round1(s.max_all, scale);
    mech::draw_polar_axes(s.max_all, scale, mode());
    mech::draw_polar_axis_names("X", "Y", mode());
    plot_balance_caption();
}

void draw_result_curve() {
    const EngineModule& m = em();
    const PlotSettings& p = settings();
    const bool polar = polar_result(result());
    for (int i = 0; i <= platform::index_of(p.end_angle); ++i) {
        // Polar results take x from the work table, rounded like y; curves take the crank angle of
        // the same entry.
        const float x = polar ? mech::round1(m.engine_work_curves.x(i)) : m.curves.crank_angle(i);
        const float y = mech::round1(m.engine_work_curves.y(i));
        if (p.style == 3) {
            gfx().pset(x, y, 1);
            plot_pin_marker(x, y);
        } else if (p.style == 1) {
            gfx().line(0, 0, x, y, 1);
            plot_pin_marker(x, y);
        }
        // Each segment starts at the last point drawn, so the first point is set beforehand;
        // otherwise the curve would begin with a stray line from wherever drawing had stopped.
        if (i == 0) gfx().pset(x, y, 1);
        gfx().line(gfx().last_x(), gfx().last_y(), x, y, 1);
    }
}

}  // namespace

void back_to_text_screen() {
    gfx().view_reset();
    gfx().screen(0);
    text_colours();
}

void engine_plot_menu() {
    EngineModule& m = em();
    for (;;) {
        // Tested on each pass, so the menu also closes if the results have been withdrawn since
        // the last plot.
        if (m.flags.calculated == 0) {
            mech::show_no_data_message();
            return;
        }
        text_colours();
        pc::cls();
        pc::locate(1, 20);
        pc::print("PLOT SELECT MENU");
        engine_select_result();
        const int r = result();
        if (r == 0) return;
        // Result 19 needs the flywheel calculation, and 11 and 12 are not plotted from here; the
        // selection is simply offered again.
        if ((r == 19 && m.flags.flywheel_done == 0) || r == 11 || r == 12) continue;
        PlotSettings& p = settings();
        // The style is reset for each plot because only polar results ask for one, and a curve
        // would otherwise inherit the last polar style.
        p.style = 2;
        if (polar_result(r)) mech::choose_polar_plot_style(p.style);
        p.end_angle = (r == 9 || r == 17) ? 120 : 240;
        if (r == 20) engine_animate();
        else engine_plot_results();
        // This also covers the animation and the one-point plot, where engine_plot_results returns
        // without restoring the text screen itself.
        back_to_text_screen();
    }
}

void engine_plot_results() {
    mech::set_graphics_screen(mode(), mech::colours().background_colour);
    if (polar_result(result())) {
        draw_polar_frame();
    } else if (!draw_curve_frame()) {
        return;
    }
    engine_draw_plot_frame();
    gfx().pset(0, 0, 1);
    draw_result_curve();
    // The heading and legend are drawn a second time so that their text lies over the curve.
    engine_draw_plot_frame();
    mech::print_figure_title(mode());
    mech::wait_for_key();
    back_to_text_screen();
}

void plot_balance_caption() {
    const ResultSelection& s = em().selection;
    draw_balance_caption(s.caption, s.choice);
}

void plot_pin_marker(float x, float y) {
    const ResultSelection& s = em().selection;
    draw_pin_marker(s.choice, s.max_all, x, y);
}

}  // namespace engine
