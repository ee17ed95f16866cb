// PLOT: the PLOT SELECT menu with its link, point and balance-state questions;
// the x-y plot of a scalar result against the step with the average and RMS lines
// of torque plots, or the polar plot of a vector result with its start and step
// marks and an optional pause at every point; and the title line above the plot.
#include "torvalex/plot.h"

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/animation_dialogs.h"
#include "linkage/result_output.h"
#include "platform/console.h"
#include "torvalex/balance.h"
#include "torvalex/design.h"
#include "torvalex/error_trap.h"
#include "torvalex/print.h"
#include "torvalex/results.h"

namespace torvalex {

namespace {

platform::Graphics& gfx() { return platform::machine().gfx; }
int item() { return platform::index_of(tv().output.result_item); }
bool is_vector(int k) { return k == 4 || k == 5 || k == 6 || k == 10; }
int colour(float c) { return platform::index_of(c); }
std::string text_of(float x) { return platform::format_free_number(x); }

// The column of a scalar item in its table.
float scalar_column(int k) { return k == 7 || k == 8 ? 0.0f : tv().link_or_point_choice; }

// Step 4 of the menu: the link, point and state of the item.
void prepare_plot_item(int k) {
    DynamicsModule& m = tv();
    OutputChoice& c = m.output;
    c.result_item = static_cast<float>(k);
    c.axis_y_name = "Y";
    c.current_title = m.dynamics_result_titles(k);
    m.plot_style = 1;
    if (k >= 1 && k <= 3) {
        dynamics_choose_link();
    } else if (k == 4 || k == 5) {
        dynamics_choose_point(true);
        mech::ask_pause_between_plots(m.pause_option);
    } else if (k == 6) {
        m.plot_style = 2;
        m.link_or_point_choice = 2;
        c.current_title += m.dynamics_point_titles(3);
    } else if (k == 9) {
        dynamics_choose_link();
        if (m.balanced_results_flag == 1) choose_balance_state(m.balance_state, "Torques");
    } else if (k == 10) {
        dynamics_choose_point(true);
        mech::ask_pause_between_plots(m.pause_option);
        if (m.balanced_results_flag == 1) choose_balance_state(m.balance_state, "Forces");
    } else if (k == 11) {
        m.link_or_point_choice = 2;
        dynamics_link_result_title(m.link_or_point_choice);
    }
}

// The smallest magnitude that the result tables print as other than 0.
constexpr float smallest_printed_value = 0.005f;

// The polar frame; the largest magnitude of the plotted vectors.
float draw_polar_frame(int k) {
    DynamicsModule& m = tv();
    const std::string& mode = m.config.screen_mode;
    mech::set_polar_viewport(mode, mech::colours().background_colour);
    float largest = 0;
    mech::slice_max_abs(vector_table(k), vector_point(k), m.design.step_count, largest);
    float radius = largest;
    mech::set_polar_window(radius);
    std::string label;
    mech::format_round1(radius, label);
    mech::draw_polar_axes(radius, label, mode);
    mech::draw_polar_axis_names("X", m.output.axis_y_name, mode);
    return largest;
}

// The x-y frame against the step; false for a one-position run (no plot).
bool draw_step_frame(int k) {
    DynamicsModule& m = tv();
    const DynamicsDesign& d = m.design;
    m.plot_style = 2;
    float maximum = 0;
    return mech::draw_step_plot_frame(scalar_table(k), scalar_column(k), d.step_count,
                                      d.motion.range_start_text, d.motion.range_final_text,
                                      m.config.screen_mode, maximum);
}

void plotted_point(int k, float i, float& x, float& y) {
    if (is_vector(k)) {
        vector_of_row(k, i, x, y);
        return;
    }
    x = i;
    y = scalar_table(k)(i, scalar_column(k));
}

void draw_curve(int k) {
    DynamicsModule& m = tv();
    const int ink = colour(mech::colours().text_colour);
    mech::ResultCurve curve;
    curve.style = m.plot_style;
    curve.vector_colour = ink;
    curve.curve_colour = ink;
    curve.vector_marks = is_vector(k);
    curve.start_dot = 0.012;
    curve.pause = mech::upper_case(m.pause_option) == "Y";
    curve.link_angles = &m.results.dynamics_link_angles;
    mech::draw_result_curve(m.design.step_count, curve,
                            [&](float i, float& x, float& y) { plotted_point(k, i, x, y); });
}

// The average and RMS of a torque plot as two dashed lines across it.
void draw_statistics_lines(float average, float rms) {
    const float last = tv().design.step_count;
    gfx().line(0, average, last, average, 5, 0xF33C);
    gfx().line(0, rms, last, rms, colour(mech::colours().sidebar_colour), 0xFF00);
}

// The torque statistics of the plotted column in the chosen state.
void torque_statistics(float& average, float& rms) {
    DynamicsModule& m = tv();
    main_trap().run([&] {
        const float a = m.results.torque_average(m.balance_state, m.link_or_point_choice);
        const float r = m.results.torque_rms(m.balance_state, m.link_or_point_choice);
        average = a;
        rms = r;
    });
}

void back_to_text_screen() {
    gfx().screen(0);
    mech::restore_text_colours(tv().config.screen_mode, mech::colours().text_colour,
                               mech::colours().background_colour);
}

bool plot_one_item(int k) {
    prepare_plot_item(k);
    main_trap().run(dynamics_plot_results);
    back_to_text_screen();
    return true;
}

void show_plot_select() {
    pc::locate(1, 20);
    pc::println("PLOT SELECT");
    mech::show_result_menu_items();
    dynamics_show_result_menu_items(tv().flywheel_done_flag);
}

}  // namespace

void dynamics_plot_menu() { run_result_menu(show_plot_select, plot_one_item); }

void dynamics_choose_link() {
    DynamicsModule& m = tv();
    const int k = item();
    // only items 1 and 9 have a fifth column (transmission angle, ground plane)
    const float high = k == 1 || k == 9 ? 5.0f : 4.0f;
    float link = m.link_or_point_choice + 2;
    if (link < 2 || link > high) link = 2;
    for (;;) {
        pc::cls();
        pc::locate(6, 25);
        pc::println(" Select Link");
        static const char* const links[] = {" 2 - Link 2", " 3 - Link 3", " 4 - Link 4"};
        for (int row = 0; row < 3; ++row) {
            pc::locate(8 + 2 * row, 20);
            pc::println(links[row]);
        }
        if (high == 5) {
            pc::locate(14, 20);
            pc::println(k == 1 ? " 5 - Transmission Angle" : " 5 - Ground Plane");
        }
        pc::println();
        mech::accepts_number(link);
        float value = 0, refused = 0;
        std::string answer;
        mech::input_choice(value, answer);
        if (answer.empty()) value = link;
        mech::check_range(value, 2, high, refused);
        if (refused == 0) {
            link = static_cast<float>(platform::index_of(value));
            break;
        }
        mech::show_improper_response();
    }
    dynamics_link_result_title(link);
}

void dynamics_link_result_title(float n) {
    DynamicsModule& m = tv();
    OutputChoice& c = m.output;
    c.axis_y_name = c.current_title + " " + text_of(n);
    if (n == 5 && item() == 1) c.current_title = "Transmission Angle";
    else if (n == 5 && item() == 9) c.current_title = "Torque on Ground Plane";
    else c.current_title += "  for Link  " + text_of(n) + "   ";
    m.link_or_point_choice = static_cast<float>(static_cast<double>(n) - 2);
}

void dynamics_plot_results() {
    DynamicsModule& m = tv();
    const std::string& mode = m.config.screen_mode;
    const int k = item();
    mech::set_graphics_screen(mode, mech::colours().background_colour);
    // Vectors that the tables print as 0 (the rounding noise of a balanced
    // shaking force) get the axes with their 0 labels and no curve.
    bool curve = true;
    if (is_vector(k)) curve = !(draw_polar_frame(k) < smallest_printed_value);
    else if (!draw_step_frame(k)) return;
    dynamics_draw_plot_title();
    dynamics_draw_plot_legend();
    if (curve) draw_curve(k);
    if (k == 9) {
        float average = 0, rms = 0;
        torque_statistics(average, rms);
        draw_statistics_lines(average, rms);
    } else if (k == 11) {
        draw_statistics_lines(m.flywheel.smoothed_torque_average, m.flywheel.smoothed_torque_rms);
    }
    mech::print_figure_title(mode);
    mech::wait_for_key();
    back_to_text_screen();
}

void dynamics_draw_plot_title() {
    DynamicsModule& m = tv();
    const mech::ColourScheme& colours = mech::colours();
    const std::string& mode = m.config.screen_mode;
    const OutputChoice& c = m.output;
    const int k = item();
    const float r0 = mode == "V" ? 2.0f : 3.0f;
    if (mode != "C") pc::color(colour(colours.menu_colour));
    mech::print_at(is_vector(k) ? 19.0f : 33.0f, r0, c.current_title);
    mech::print_at(58, r0, "  " + m.config.unit_labels(k));
    const std::string state = m.balance_state_titles(m.balance_state);
    if (k == 9) {
        float average = 0, rms = 0;
        torque_statistics(average, rms);
        mech::print_at(22, r0, state);
        mech::print_at(31, r0 + 1, "AVG = " + text_of(mech::round2(average)));
        mech::print_at(51, r0 + 1, "RMS = " + text_of(mech::round2(rms)));
    } else if (k == 10) {
        mech::print_at(25, mode == "V" ? 3.0f : 4.0f, state);
    } else if (k == 11) {
        const FlywheelResults& f = m.flywheel;
        mech::print_at(22, r0, "Smoothed");
        // the coefficient that made this curve, not the one asked for the next run
        mech::print_at(27, r0 + 1, "k = " + text_of(mech::round2(f.smoothed_coefficient)));
        mech::print_at(41, r0 + 1, "AVG = " + text_of(mech::round2(f.smoothed_torque_average)));
        mech::print_at(60, r0 + 1, "RMS = " + text_of(mech::round2(f.smoothed_torque_rms)));
    }
    if (mode != "C") pc::color(colour(colours.text_colour));
}

}  // namespace torvalex
