// The four-bar PLOT item: the PLOT SELECT menu and the graphs of the stored
// results: a link result, the velocity ratio or the mechanical advantage against
// the step; a point's velocity, acceleration or position as a polar plot in three
// styles with markers and an optional pause at every point; the circle-point and
// centre-point circles of a synthesis. Called by the main menu.
#include "quadrik/plot.h"

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/animation_dialogs.h"
#include "linkage/result_output.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/menu_items.h"
#include "quadrik/print.h"

namespace quadrik {
namespace {

platform::Graphics& gfx() { return platform::machine().gfx; }

int chosen_item() { return platform::index_of(four_bar_output_choice().result_item); }

bool is_polar(int item) { return item == 4 || item == 5 || item == 6 || item == 9; }

void back_to_text_screen() {
    const std::string& mode = fb().config.screen_mode;
    gfx().screen(0);
    if (mode != "C")
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
}

// The point table and the point of a polar item (4 to 6).
const platform::Table2<float>& polar_table(int item, float& point) {
    FourBarModule& m = fb();
    point = m.design.link_or_point_choice;
    if (item == 4) return m.results.point_velocities;
    if (item == 5) {
        point += four_bar_output_choice().vector_frame_offset;
        return m.results.point_accelerations;
    }
    return m.results.point_positions;
}

// The table and column of a step item (1 to 3, 7, 8).
const platform::Table2<float>& step_table(int item, float& column) {
    FourBarResults& r = fb().results;
    column = fb().design.link_or_point_choice;
    if (item == 1) return r.link_angles;
    if (item == 2) return r.link_omegas;
    if (item == 3) return r.link_alphas;
    column = 0;
    return item == 7 ? r.velocity_ratio : r.mechanical_advantage;
}

// The polar frame; the radius of the plot.
float draw_polar_frame(int item) {
    FourBarModule& m = fb();
    const std::string& mode = m.config.screen_mode;
    mech::set_polar_viewport(mode, mech::colours().background_colour);
    float maximum = 0;
    if (item == 9) {
        mech::column_max_abs(m.circle_table, 3, 4, maximum);
    } else {
        float point = 0;
        const platform::Table2<float>& t = polar_table(item, point);
        mech::slice_max_abs(t, point, m.four_bar_step_count, maximum);
    }
    mech::set_polar_window(maximum);
    std::string label;
    mech::format_round1(maximum, label);
    const bool rotating = item == 5 && four_bar_output_choice().vector_frame_offset == 2;
    mech::draw_polar_axis_names(rotating ? "Tangent" : "X", rotating ? "Radial" : "Y", mode);
    mech::draw_polar_axes(maximum, label, mode);
    return maximum;
}

// The x-y frame against the step; false for a one-position run (nothing to draw).
bool draw_step_frame(int item, float& maximum) {
    FourBarModule& m = fb();
    float column = 0;
    const platform::Table2<float>& table = step_table(item, column);
    return mech::draw_step_plot_frame(
        table, column, m.four_bar_step_count, m.design.motion.range_start_text,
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

// The curve of items 1 to 8, with the markers and the pause of the polar items.
void draw_curve(int item, float maximum) {
    FourBarModule& m = fb();
    mech::ResultCurve curve;
    curve.style = m.design.plot_style;
    curve.vector_colour = 9;
    curve.vector_marks = item >= 4 && item <= 6;
    curve.mark_scale = maximum;
    curve.pause = mech::upper_case(m.design.pause_option) == "Y";
    curve.link_angles = &m.results.link_angles;
    mech::draw_result_curve(m.four_bar_step_count, curve,
                            [&](float i, float& x, float& y) { plotted_point(item, i, x, y); });
}

// Item 9: the four circles of the synthesis, one after the other.
void draw_synthesis_circles() {
    FourBarModule& m = fb();
    FourBarOutputChoice& choice = four_bar_output_choice();
    static const char* const titles[] = {"Center Point Circle for Left End (pivot O2)",
                                         "Circle Point Circle for Left End (joint I23)",
                                         "Center Point Circle for Right End (pivot O4)",
                                         "Circle Point Circle for Right End (joint I34)"};
    mech::wait_for_key();
    for (int k = 1; k <= 4; ++k) {
        choice.current_title = titles[k - 1];
        gfx().circle(m.circle_table(k, 1), m.circle_table(k, 2), m.circle_table(k, 3), k);
        four_bar_draw_plot_title(static_cast<float>(k));
        mech::wait_for_key();
    }
    choice.current_title = "   Circlepoint and Centerpoint Circles         ";
    four_bar_draw_plot_title(mech::colours().menu_colour);
}

void show_plot_select() {
    pc::locate(1, 20);
    pc::println("PLOT SELECT");
    mech::show_result_menu_items();
    pc::println();
    pc::spaces(20);
    pc::println(" 9 - Circle and Centerpoint Circles");
    pc::println();
    pc::spaces(20);
    pc::println("10 - Cayley Diagram");
}

// Asks which item to plot: 1..10, 0 after an improper answer, -1 to leave.
int choose_plot_item() { return mech::choose_numbered_item(10); }

// Steps 3 and 4 of the menu: the style, the title and the point or link of the item.
void prepare_item(int item) {
    FourBarModule& m = fb();
    FourBarOutputChoice& choice = four_bar_output_choice();
    choice.result_item = static_cast<float>(item);
    m.design.plot_style = 2;
    choice.current_title = m.four_bar_result_titles(item);
    if (item >= 1 && item <= 3) {
        four_bar_choose_link();
    } else if (item == 4 || item == 5) {
        four_bar_choose_point(true);
        choice.current_title += m.four_bar_point_titles(m.design.point_choice);
        mech::ask_pause_between_plots(m.design.pause_option);
    } else if (item == 6) {
        m.design.link_or_point_choice = 2;
        choice.current_title += "Coupler Pt.";
    } else if (item == 9) {
        choice.current_title = "    Circlepoint and Centerpoint Circles     ";
    } else if (item == 10) {
        choice.current_title = "    Cayley Diagram  - Showing Three Cognates";
    }
}

}  // namespace

void four_bar_plot_menu() {
    for (;;) {
        pc::cls();
        if (fb().results_valid_flag == 0) {
            mech::show_no_data_message();
            return;
        }
        show_plot_select();
        const int item = choose_plot_item();
        if (item < 0) return;
        if (item == 0) continue;
        prepare_item(item);
        if (item == 9 && fb().circles_available_flag == 0) {
            pc::println();
            pc::println(
                " Need to calculate circles first - Use # 1 on main menu then # 8 on sub menu");
            mech::press_any_key();
        } else if (item == 10) {
            draw_cayley_diagram();
        } else {
            four_bar_plot_results();
        }
        back_to_text_screen();
    }
}

void four_bar_plot_results() {
    FourBarModule& m = fb();
    const std::string& mode = m.config.screen_mode;
    const int item = chosen_item();
    mech::set_graphics_screen(mode, mech::colours().background_colour);
    float maximum = 0;
    if (is_polar(item)) {
        maximum = draw_polar_frame(item);
    } else if (!draw_step_frame(item, maximum)) {
        return;
    }
    four_bar_draw_plot_legend();
    four_bar_draw_plot_title(mech::colours().menu_colour);
    if (item == 9) draw_synthesis_circles();
    else draw_curve(item, maximum);
    mech::print_figure_title(mode);
    mech::wait_for_key();
    four_bar_output_choice().vector_frame_offset = 0;
    back_to_text_screen();
}

}  // namespace quadrik
