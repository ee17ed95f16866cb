// The six-bar PLOT item: the PLOT SELECT menu and the graphs of the stored
// results: a link result or a stage's velocity ratio or mechanical advantage
// against the step; a point's velocity, acceleration or position as a polar plot
// in three styles with markers and an optional pause at every point. Called by
// the main menu.
#include <string>

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "hexrik/design.h"
#include "hexrik/menu_items.h"
#include "hexrik/plot.h"
#include "hexrik/print.h"
#include "linkage/animation_dialogs.h"
#include "linkage/result_output.h"
#include "platform/console.h"
#include "platform/numfmt.h"

namespace hexrik {

namespace {

platform::Graphics& gfx() { return platform::machine().gfx; }

int chosen_item() { return platform::index_of(six_bar_output_choice().result_item); }

// Items 4 to 6 are the point results, stored as x and y pairs; the others have one value per step
// and are drawn against the step.
bool is_polar(int item) { return item >= 4 && item <= 6; }

void back_to_text_screen() {
    gfx().screen(0);
    if (hx().config.screen_mode != "C")
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
}

// The table and column (or point) of the plotted item.
const platform::Table2<float>& plotted_table(int item, float& index) {
    // For items 1 to 6 the index is the chosen link or point; for items 7 and 8 it is the stage, 0
    // or 1, because those two tables have one column per stage.
    SixBarResults& r = hx().results;
    index = hx().design.link_or_point_choice;
    switch (item) {
        case 1: return r.link_angles;
        case 2: return r.link_omegas;
        case 3: return r.link_alphas;
        case 4: return r.point_velocities;
        case 5: return r.point_accelerations;
        case 6: return r.point_positions;
    }
    index = six_bar_output_choice().stage;
    return item == 7 ? r.velocity_ratios : r.mechanical_advantages;
}

// The radius of a polar plot: the largest |x| or |y| of the plotted point.
float polar_maximum(int item) {
    float index = 0, maximum = 0;
    const platform::Table2<float>& t = plotted_table(item, index);
    // The limit is the largest single component, not the largest vector length: for (3, 4) it is
    // 4, although the vector is 5 long.
    mech::slice_max_abs(t, index, hx().six_bar_step_count, maximum);
    return maximum;
}

// The label is made after set_polar_window, so the label, the axes and the caller's later mark
// scale all use the maximum as it stands after that call.
void draw_polar_frame(float& maximum) {
    const std::string& mode = hx().config.screen_mode;
    mech::set_polar_viewport(mode, mech::colours().background_colour);
    mech::set_polar_window(maximum);
    std::string label;
    mech::format_round1(maximum, label);
    six_bar_draw_plot_title();
    six_bar_draw_plot_legend();
    mech::draw_polar_axes(maximum, label, mode);
    mech::draw_polar_axis_names("X", "Y", mode);
}

// False for a one-position run (nothing to draw).
bool draw_step_frame(int item, float& maximum) {
    // The caller's maximum is filled in by draw_step_plot_frame, so it needs no value beforehand,
    // unlike the polar frame, which must know its radius first.
    const SixBarModule& m = hx();
    float column = 0;
    const platform::Table2<float>& table = plotted_table(item, column);
    return mech::draw_step_plot_frame(
        table, column, m.six_bar_step_count, m.design.motion.range_start_text,
        m.design.motion.range_final_text, m.config.screen_mode, maximum);
}

// Looks up the table again for every step, so the item, the link or point and the stage must not
// change while a curve is being drawn.
void plotted_point(int item, float i, float& x, float& y) {
    float index = 0;
    const platform::Table2<float>& t = plotted_table(item, index);
    if (is_polar(item)) {
        // Each point takes two neighbouring columns: point 2 has x in column 4 and y in column 5,
        // point 5 has them in 10 and 11.
        x = t(i, 2.0 * index);
        y = t(i, 2.0 * index + 1);
    } else {
        x = i;
        y = t(i, index);
    }
}

void draw_curve(int item, float maximum) {
    SixBarModule& m = hx();
    mech::ResultCurve curve;
    curve.style = m.design.plot_style;
    curve.origin_colour = platform::index_of(mech::colours().text_colour);
    curve.vector_marks = is_polar(item);
    curve.mark_scale = maximum;
    // Upper-casing accepts both y and Y; any other stored answer means no pause.
    curve.pause = mech::upper_case(m.design.pause_option) == "Y";
    curve.link_angles = &m.results.link_angles;
    mech::draw_result_curve(m.six_bar_step_count, curve,
                            [&](float i, float& x, float& y) { plotted_point(item, i, x, y); });
}

void show_plot_select() {
    pc::locate(2, 20);
    pc::println("PLOT SELECT");
    mech::show_result_menu_items();
}

// Sets the item and its base title first, since the later questions add to that title. The style
// goes back to 2 for every plot, so a style chosen for an earlier polar plot does not carry over.
void prepare_item(int item) {
    SixBarModule& m = hx();
    SixBarOutputChoice& c = six_bar_output_choice();
    c.result_item = static_cast<float>(item);
    m.design.plot_style = 2;
    c.current_title = m.six_bar_result_titles(item);
    if (item <= 3) {
        six_bar_choose_link();
    } else if (item <= 5) {
        six_bar_choose_point();
        // The title goes by point_choice, whereas the plotted data goes by link_or_point_choice;
        // both must name the same point or the graph is mislabelled.
        c.current_title += m.six_bar_point_titles(m.design.point_choice);
        mech::choose_polar_plot_style(m.design.plot_style);
        mech::ask_pause_between_plots(m.design.pause_option);
    } else if (item == 6) {
        six_bar_choose_coupler_point_stage();
    } else {
        mech::choose_stage(c.stage);
        // Stages are counted from 0 in the data and from 1 for the user, so stage 0 is titled
        // Stage 1.
        c.current_title +=
            " Stage " + platform::format_free_number(static_cast<float>(c.stage + 1.0));
    }
}

}  // namespace

void six_bar_plot_menu() {
    for (;;) {
        pc::cls();
        // Checked on every pass and before any question, because plotting reads only stored
        // results and calculates nothing.
        if (hx().results_valid_flag == 0) {
            mech::show_no_data_message();
            return;
        }
        show_plot_select();
        const int item =
            mech::choose_numbered_item(8, {.refusal = mech::MenuRefusal::message_and_key_wait});
        if (item < 0) return;
        // A refused answer draws the menu again; only a negative item, the empty answer, leaves
        // it.
        if (item == 0) continue;
        prepare_item(item);
        six_bar_plot_results();
        // Needed for the plot that ends early: six_bar_plot_results then returns with the graphics
        // screen still on. After a complete plot it merely repeats the switch.
        back_to_text_screen();
    }
}

void six_bar_plot_results() {
    const std::string& mode = hx().config.screen_mode;
    const int item = chosen_item();
    // A polar plot needs its radius before the window is set up, so it is found here; for the
    // other items zero is a placeholder that draw_step_frame replaces.
    float maximum = is_polar(item) ? polar_maximum(item) : 0;
    mech::set_graphics_screen(mode, mech::colours().background_colour);
    if (is_polar(item)) {
        draw_polar_frame(maximum);
    } else if (!draw_step_frame(item, maximum)) {
        return;
    }
    draw_curve(item, maximum);
    // The polar frame has already drawn title and legend. Drawing them again after the curve puts
    // them on top of any lines that ran through them; for a step plot this is the first time.
    six_bar_draw_plot_title();
    six_bar_draw_plot_legend();
    mech::print_figure_title(mode);
    mech::wait_for_key();
    back_to_text_screen();
}

}  // namespace hexrik
