// The plot menu (main-menu item 5), the curve and polar plots of the selected
// result, and the engine plot frame with its heading and legend. Called by the
// main menu.
#include "engine/plot.h"

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "engine/design.h"
#include "engine/print.h"
#include "engine/result_choice.h"
#include "platform/console.h"

namespace engine {

namespace {

platform::Graphics& gfx() { return platform::machine().gfx; }

// The plot settings of the current plot.
struct PlotSettings {
    float end_angle = 240, style = 2;
    float legend_factor = 1, legend_offset = 0;
};

PlotSettings& settings() {
    static PlotSettings p;
    return p;
}

int result() { return platform::index_of(em().selection.choice); }
bool polar_result(int r) { return r == 9 || r == 10 || r == 17; }
const std::string& mode() { return em().config.screen_mode; }

std::string text_of(float x) { return platform::format_free_number(x); }

void text_colours() {
    if (mode() != "C")
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
}

void back_to_text_screen() {
    gfx().view_reset();
    gfx().screen(0);
    text_colours();
}

// The curve frame; false when the plot has only one point.
bool draw_curve_frame() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    mech::set_plot_viewport_indented(mode(), mech::colours().background_colour);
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
        const float x = polar ? mech::round1(m.engine_work_curves.x(i)) : m.curves.crank_angle(i);
        const float y = mech::round1(m.engine_work_curves.y(i));
        if (p.style == 3) {
            gfx().pset(x, y, 1);
            plot_pin_marker(x, y);
        } else if (p.style == 1) {
            gfx().line(0, 0, x, y, 1);
            plot_pin_marker(x, y);
        }
        if (i == 0) gfx().pset(x, y, 1);
        gfx().line(gfx().last_x(), gfx().last_y(), x, y, 1);
    }
}

}  // namespace

void engine_plot_menu() {
    EngineModule& m = em();
    for (;;) {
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
        if ((r == 19 && m.flags.flywheel_done == 0) || r == 11 || r == 12) continue;
        PlotSettings& p = settings();
        p.style = 2;
        if (polar_result(r)) mech::choose_polar_plot_style(p.style);
        p.end_angle = (r == 9 || r == 17) ? 120 : 240;
        if (r == 20) engine_animate();
        else engine_plot_results();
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
    engine_draw_plot_frame();
    mech::print_figure_title(mode());
    mech::wait_for_key();
    back_to_text_screen();
}

void engine_draw_plot_frame() {
    const mech::ColourScheme& c = mech::colours();
    PlotSettings& p = settings();
    if (mode() == "C" || mode() == "E") {
        p.legend_factor = 1;
        p.legend_offset = 0;
        engine_draw_plot_heading();
        engine_draw_plot_legend();
        if (mode() == "E") mech::set_console_colours(c.tic_colour, c.background_colour);
    } else if (mode() == "V") {
        p.legend_factor = 1.2f;
        p.legend_offset = 1;
        pc::color(platform::index_of(c.tic_colour));
        engine_draw_plot_heading();
        pc::color(platform::index_of(c.sidebar_colour));
        engine_draw_plot_legend();
        if (em().config.monitor_type == "C" || c.inverse_video == 1) {
            float grey = 42, g2 = 42, g3 = 42;
            mech::set_palette_rgb(0, grey, g2, g3);
        }
        pc::color(platform::index_of(c.text_colour));
    }
}

void engine_draw_plot_heading() {
    mech::print_at(1, 2, mech::session().program_name + "  " + em().version);
}

void engine_draw_plot_legend() {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    const PlotSettings& p = settings();
    const std::string& length = m.config.unit_labels(1);
    float row = mech::round0(p.legend_factor * 4);
    auto line = [&](const std::string& text) { mech::print_at(2, row++, text); };
    line(m.user_name);
    line("Design # " + text_of(m.design_number));
    line(m.current_date + " @ " + m.current_time.substr(0, 5));
    row = mech::round0(p.legend_factor * 8);
    std::string kind;
    if (m.flags.assembled == 1)
        kind = d.engine_type != 1 ? text_of(d.vee_angle) + " deg" + d.type_text : "Inline ";
    line(kind + text_of(m.result_cylinders) + " Cylinder " + d.kind_text);
    line(text_of(d.stroke_cycle) + " Stroke Cycle");
    row = mech::round0(p.legend_factor * 10);
    line("Bore = " + text_of(mech::round2(d.bore)) + " " + length);
    line("Strk = " + text_of(mech::round2(d.stroke)) + " " + length);
    line("B/S  = " + text_of(mech::round2(d.bore_stroke_ratio)));
    line("L/R  = " + text_of(mech::round2(d.rod_crank_ratio)));
    row = mech::round0(p.legend_factor * 14);
    line("RPM  = " + text_of(mech::round0(static_cast<float>(m.omega * 30 / 3.141592654))));
    const int n = platform::index_of(d.cylinders);
    auto list = [&](float at, const std::string& title, auto value) {
        const float r = mech::round0(at * p.legend_factor) + p.legend_offset;
        mech::print_at(2, r, title);
        std::string values;
        for (int k = 1; k <= n; ++k) values += text_of(value(k));
        mech::print_at(1, r + 1, values);
    };
    if (m.flags.assembled == 1) {
        list(15, "Phase Angles:", [&](int k) { return m.cylinder.phase_angle(k); });
        list(17, "Power Strokes:",
             [&](int k) { return m.cylinder.power_angle(m.cylinder.firing_order(k)); });
    }
    if (result() == 11) {
        const float r = mech::round0(19 * p.legend_factor) + p.legend_offset;
        mech::print_at(2, r, "Firing Order:");
        if (m.result_cylinders != 1) {
            std::string values;
            for (int k = 1; k <= n; ++k) values += text_of(m.cylinder.firing_order(k)) + " ";
            mech::print_at(1, r + 1, values);
        }
    }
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
