// The geared five-bar PLOT item: the PLOT SELECT menu and the graphs of the stored
// results: a link result, the velocity ratio or the mechanical advantage against
// the step; a point's velocity, acceleration or position as a polar plot in three
// styles with markers and an optional pause at every point. Called by the main menu.
#include "pentrik/plot.h"

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/animation_dialogs.h"
#include "linkage/plot_title.h"
#include "linkage/result_output.h"
#include "pentrik/design.h"
#include "pentrik/menu_items.h"
#include "pentrik/print.h"
#include "platform/console.h"

namespace pentrik {
namespace {

platform::Graphics& gfx() { return platform::machine().gfx; }

int chosen_item() { return platform::index_of(gm().output.result_item); }

bool is_polar(int item) { return item >= 4 && item <= 6; }

void back_to_text_screen() {
    gfx().screen(0);
    if (gm().config.screen_mode != "C")
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
}

// The point table of a polar item (4 to 6) and its point.
const platform::Table2<float>& polar_table(int item, float& point) {
    FiveBarResults& r = gm().results;
    point = item == 6 ? 3 : gm().output.point_index;
    if (item == 4) return r.point_velocities;
    if (item == 5) return r.point_accelerations;
    return r.point_positions;
}

// The table and column of a step item (1 to 3, 7, 8).
const platform::Table2<float>& step_table(int item, float& column) {
    FiveBarResults& r = gm().results;
    column = gm().output.column_index;
    if (item == 1) return r.link_angles;
    if (item == 2) return r.link_omegas;
    if (item == 3) return r.link_alphas;
    column = 0;
    return item == 7 ? r.velocity_ratio : r.mechanical_advantage;
}

void draw_polar_frame(int item) {
    const FiveBarModule& m = gm();
    const std::string& mode = m.config.screen_mode;
    mech::set_polar_viewport(mode, mech::colours().background_colour);
    float point = 0, radius = 0;
    const platform::Table2<float>& table = polar_table(item, point);
    mech::slice_max_abs(table, point, m.last_step_index, radius);
    mech::set_polar_window(radius);
    std::string label;
    mech::format_round1(radius, label);
    mech::draw_polar_axes(radius, label, mode);
    mech::draw_polar_axis_names("X", "Y", mode);
}

// The x-y frame against the step; false for a one-step run (nothing to draw).
bool draw_step_frame(int item) {
    const FiveBarModule& m = gm();
    float column = 0, maximum = 0;
    const platform::Table2<float>& table = step_table(item, column);
    return mech::draw_step_plot_frame(
        table, column, m.last_step_index, m.design.motion.range_start_text,
        m.design.motion.range_final_text, m.config.screen_mode, maximum);
}

// The point of step i of the plotted result.
void plotted_point(int item, float i, float& x, float& y) {
    if (is_polar(item)) {
        float point = 0;
        const platform::Table2<float>& t = polar_table(item, point);
        x = t(i, 2.0 * point);
        y = t(i, 2.0 * point + 1);
        return;
    }
    float column = 0;
    const platform::Table2<float>& t = step_table(item, column);
    x = i;
    y = t(i, column);
}

void draw_curve(int item) {
    const FiveBarModule& m = gm();
    mech::ResultCurve curve;
    curve.style = is_polar(item) ? m.output.polar_plot_style : 2;
    curve.origin_colour = 0;
    curve.vector_marks = is_polar(item);
    curve.pause = mech::upper_case(m.pause_option) == "Y";
    curve.link_angles = &m.results.link_angles;
    mech::draw_result_curve(m.last_step_index, curve,
                            [&](float i, float& x, float& y) { plotted_point(item, i, x, y); });
}

// Steps 3 and 4 of the menu: the style, the title and the point or link of the item.
void prepare_item(int item) {
    FiveBarModule& m = gm();
    OutputChoice& c = m.output;
    c.result_item = static_cast<float>(item);
    c.polar_plot_style = 2;
    c.current_title = m.five_bar_result_titles(item);
    if (item >= 1 && item <= 3) {
        five_bar_choose_link();
    } else if (item == 4 || item == 5) {
        five_bar_choose_point(true);
        c.current_title += m.five_bar_point_titles(c.point_choice);
        mech::ask_pause_between_plots(m.pause_option);
    } else if (item == 6) {
        c.point_index = 3;
        c.current_title += "Coupler Pt.";
    }
}

}  // namespace

void five_bar_plot_menu() {
    for (;;) {
        pc::cls();
        if (gm().results_valid_flag == 0) {
            mech::show_no_data_message();
            return;
        }
        pc::locate(2, 20);
        pc::println("PLOT SELECT");
        mech::show_result_menu_items();
        const int item = five_bar_choose_result_item();
        if (item < 0) return;
        if (item == 0) continue;
        prepare_item(item);
        five_bar_plot_results();
        back_to_text_screen();
        mech::restore_text_colours(gm().config.screen_mode, mech::colours().text_colour,
                                   mech::colours().background_colour);
    }
}

void five_bar_plot_results() {
    const std::string& mode = gm().config.screen_mode;
    const int item = chosen_item();
    mech::set_graphics_screen(mode, mech::colours().background_colour);
    if (is_polar(item)) draw_polar_frame(item);
    else if (!draw_step_frame(item)) return;
    five_bar_draw_plot_legend();
    five_bar_draw_plot_title();
    draw_curve(item);
    mech::print_figure_title(mode);
    mech::wait_for_key();
    back_to_text_screen();
}

void five_bar_draw_plot_title() {
    const FiveBarModule& m = gm();
    mech::draw_linkage_plot_title(mech::colours().menu_colour, m.config.screen_mode,
                                  m.output.result_item, m.output.current_title,
                                  m.config.unit_labels);
}

}  // namespace pentrik
