// Main item 5, the plot menu: one result kind against the cam angle on a full
// graphics screen, s, v, a and j in four stacked panes, or the pressure angle and
// the radius of curvature in two, each with its axes, labels, segment marks, title
// line, design legend and figure title. Also the extremes and scale of a kind.
#include "lobriks/plot.h"

#include <cmath>

#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "lobriks/design.h"
#include "lobriks/dialogs.h"
#include "lobriks/plot_axes.h"
#include "lobriks/plot_legend.h"
#include "lobriks/print.h"
#include "lobriks/result_rows.h"
#include "lobriks/segment_motion.h"
#include "lobriks/viewports.h"
#include "platform/console.h"

namespace lobriks {

namespace {

// Runs the plot menu as a loop: check that the results exist, take a choice and a range, draw, and
// show the menu again. The drawing steps share m.plot and the range in cam(), so kind and choice
// must be set before any of them runs. For each plot the viewport is set first; then the extremes
// give the scale, the scale gives the world window, and the frame and curve are drawn in that
// window. A plot with nothing to show sets no_data, which later steps test before drawing or
// waiting for a key.
platform::Graphics& gfx() { return pc::m().gfx; }

// Decides whether the flywheel torque replaces the stored torque. The curve, the extremes and the
// title all ask here, so that the scale and name belong to the curve that is drawn.
bool smoothed_torque() {
    const CamModule& m = cam();
    return m.plot.kind == kind_torque && m.design.torque_kind == 2;
}

float plotted_value(float i) {
    const CamModule& m = cam();
    return smoothed_torque() ? m.flywheel_torque(i) : result(platform::index_of(m.plot.kind), i);
}

std::string number_text(float x) { return platform::format_free_number(x); }

// The world window, or the no-data message when the kind is 0 over the range.
void set_cam_plot_window() {
    CamModule& m = cam();
    PlotState& p = m.plot;
    p.no_data = 0;
    p.span = m.range_end - m.range_start;
    // Leaves a margin around the data, wider on the left and at the bottom. For a range of 0 to
    // 360 and a scale of 2, x runs from -36 to 364.32 and y from -2.415 to 2.3.
    const double x1 = m.range_start - 0.1 * p.span, x2 = m.range_end + 0.012 * p.span;
    const double top = 1.15 * p.scale, bottom = -1.05 * top;
    // A zero scale would give a window of no height. The message waits for its own key, and
    // no_data tells the callers to skip the drawing.
    if (top == 0 && bottom == 0) {
        const float seg = m.design.current_segment;
        pc::locate(platform::index_of(19 + m.text_row_offset), 25);
        pc::print("No Data To Plot for " + m.result_names(p.kind) + " Segment " + number_text(seg) +
                  "   " + m.segments.function_label(seg));
        p.no_data = 1;
        pc::beep();
        mech::wait_for_key();
        return;
    }
    gfx().window(x1, bottom, x2, top);
}

std::string single_plot_name() {
    const CamModule& m = cam();
    // Tested before the torque mode, because a flywheel torque plot with torque_mode 2 would
    // otherwise be titled as all shaft torque.
    if (smoothed_torque()) return "Flywheel Torque";
    if (m.plot.kind == kind_torque && m.torque_mode == 2) return "All Shaft Torque";
    return m.result_names(m.plot.kind);
}

void show_plot_title() {
    const CamModule& m = cam();
    // These two choices draw several panes on one screen. The title then names the whole set, and
    // each pane's pass prints it again at the same place.
    const bool panes = m.plot.choice == 9 || m.plot.choice == 10;
    const bool whole = m.design.range_letter == "E";
    const float seg = m.design.current_segment;
    const std::string segment_text = number_text(seg) + " - " + m.segments.function_label(seg);
    if (panes) {
        if (colour_screen()) pc::color(platform::index_of(mech::colours().menu_colour));
        const std::string title = m.plot.choice == 9 ? "S V A J plots" : "Press Ang and Rad Curve";
        if (!whole) {
            mech::print_at(25, 3, title + " for Segment " + segment_text);
        } else {
            std::string text = title + " for Whole Cam";
            if (m.plot.choice == 9)
                text += std::string(" ") + " -  Lengths in " + m.config.unit_labels(1);
            mech::print_at(26, 3, text);
        }
        return;
    }
    const std::string unit = m.config.unit_labels(platform::index_of(m.plot.kind));
    if (colour_screen()) pc::color(platform::index_of(mech::colours().menu_colour));
    if (!whole) {
        mech::print_at(
            22, 3, "  Seg. " + segment_text + " - " + m.result_names(m.plot.kind) + " - " + unit);
        text_colours();
    } else {
        mech::print_at(27, 3, single_plot_name() + " for Whole Cam" + " - " + unit);
    }
}

void draw_curve() {
    const CamModule& m = cam();
    // Sets the starting point of the curve, from which the first line_to continues.
    gfx().pset(result(kind_angle, m.range_start), plotted_value(m.range_start),
               platform::index_of(mech::colours().text_colour));
    // The horizontal position is the angle stored in the row, not the row number. A range of 0 to
    // 90 draws 90 strokes.
    for (float i = m.range_start + 1; i <= m.range_end; ++i)
        gfx().line_to(result(kind_angle, i), plotted_value(i), 1);
}

// One plot of the current kind in the current viewport.
void cam_plot_variable_curve() {
    CamModule& m = cam();
    PlotState& p = m.plot;
    const std::string& mode = m.config.screen_mode;
    const bool panes = p.choice == 9 || p.choice == 10;
    // The order matters: the extremes set p.scale, the window is built from it, and only then is
    // no_data known for the test below.
    cam_find_plot_extremes();
    set_cam_plot_window();
    if (p.no_data == 0) {
        main_trap().run([&] {
            cam_draw_plot_legend();
            cam_draw_plot_axes(m.range_start, m.range_end, p.scale);
            cam_draw_angle_ticks(m.range_start, m.range_end, p.scale);
            std::string scale_text;
            float one = 1;
            mech::format_scaled_integer(p.scale, scale_text, one);
            if (!panes) {
                cam_draw_y_axis_labels(scale_text, mode);
                cam_draw_value_ticks(m.range_start, p.scale, p.span);
            }
            show_plot_title();
            draw_segment_boundary_marks(p.scale);
            std::string start_text, end_text;
            mech::format_scaled_integer(m.range_start, start_text, one);
            mech::format_scaled_integer(m.range_end, end_text, one);
            cam_draw_x_axis_labels(start_text, end_text, mode);
            draw_curve();
            if (p.kind >= 1 && p.kind <= 4) mark_segment_end_values();
            mech::print_figure_title(mode);
        });
        // A pane must leave the screen up for the panes after it, so the pane functions do the
        // waiting and the return to text themselves.
        if (!panes) {
            mech::wait_for_key();
            gfx().screen(0);
            text_colours();
        }
    }
    mech::compact_memory();
}

void cam_plot_single_variable() {
    const CamModule& m = cam();
    const float background = mech::colours().background_colour;
    mech::set_graphics_screen(m.config.screen_mode, background);
    set_single_plot_view(m.config.screen_mode, background);
    cam_plot_variable_curve();
}

void plot_svaj_panes() {
    CamModule& m = cam();
    const std::string& mode = m.config.screen_mode;
    const float background = mech::colours().background_colour;
    mech::set_graphics_screen(mode, background);
    const char* const labels[] = {"S", "V", "A", "J"};
    for (int kind = 1; kind <= 4; ++kind) {
        // The extremes, the window and the curve all read the kind from here, so it has to change
        // before each pane is drawn.
        m.plot.kind = static_cast<float>(kind);
        if (kind == 1) set_displacement_pane(mode, labels[0], background);
        if (kind == 2) set_velocity_pane(mode, labels[1]);
        if (kind == 3) set_acceleration_pane(mode, labels[2]);
        if (kind == 4) set_jerk_pane(mode, labels[3]);
        cam_plot_variable_curve();
        mark_segment_end_values();
        // Drops this pane's viewport before the next pane sets its own.
        gfx().view_reset();
    }
    // no_data now holds the outcome of the jerk pane, the last one drawn. When that pane had no
    // data, its message has already waited for a key.
    if (m.plot.no_data == 0) mech::wait_for_key();
    gfx().view_reset();
    gfx().screen(0);
    text_colours();
}

void plot_angle_and_curvature_panes() {
    CamModule& m = cam();
    // Both result sets are needed, and the test comes before the switch to graphics. Unlike a
    // missing result for a single plot, which ends the menu, this return leads back to it.
    if (m.flags.pressure_computed == 0 || m.flags.curvature_computed == 0) {
        show_geometry_missing();
        return;
    }
    const std::string& mode = m.config.screen_mode;
    const float background = mech::colours().background_colour;
    mech::set_graphics_screen(mode, background);
    m.plot.kind = kind_pressure;
    set_pressure_angle_pane(mode, "Pa", background);
    cam_plot_variable_curve();
    gfx().view_reset();
    m.plot.kind = kind_curvature;
    set_curvature_pane(mode, "Rc", background);
    cam_plot_variable_curve();
    gfx().view_reset();
    mech::wait_for_key();
    gfx().screen(0);
    text_colours();
}

void show_plot_menu() {
    pc::cls();
    pc::locate(1, 15);
    pc::print("Plot Select Menu");
    mech::compact_memory();
    cam_show_result_menu_items();
    pc::locate(19, 15);
    pc::print(" 9 -  S - V - A - J  plots on one screen");
    pc::locate(21, 15);
    pc::print("10 -  Pa and Rc plots on one screen");
}

// False when the plot menu ends here (results missing for the choice).
bool results_there(float choice) {
    const CamModule& m = cam();
    if ((choice == 5 && m.flags.pressure_computed == 0) ||
        (choice == 6 && m.flags.curvature_computed == 0)) {
        show_geometry_missing();
        return false;
    }
    // Force and torque depend on the same flag, as one computation supplies both.
    if ((choice == 7 || choice == 8) && m.flags.forces_computed == 0) {
        pc::cls();
        pc::locate(12);
        pc::println("Must first compute dynamic forces - use # 8 on MAIN menu");
        mech::press_any_key();
        return false;
    }
    return true;
}

}  // namespace

void cam_plot_menu() {
    CamModule& m = cam();
    if (m.flags.svaj_computed == 0) {
        mech::show_no_data_message();
        return;
    }
    for (;;) {
        show_plot_menu();
        const float choice = mech::choose_numbered_value(10);
        // A negative answer leaves the menu, while 0 only shows it again.
        if (choice < 0) {
            text_colours();
            return;
        }
        if (choice == 0) continue;
        if (!results_there(choice)) return;
        select_cam_range();
        // Asked before drawing, because smoothed_torque reads the answer to choose between the
        // stored and the flywheel torque.
        if (choice == 8 && smoothed_torque_offered()) choose_torque_kind(m.design.torque_kind);
        m.plot.choice = choice;
        if (choice <= 8) {
            // Choices 1 to 8 are themselves the result kinds, so the menu numbering and the kind
            // numbering must stay the same.
            m.plot.kind = choice;
            cam_plot_single_variable();
        } else if (choice == 9) {
            plot_svaj_panes();
        } else {
            plot_angle_and_curvature_panes();
        }
        // Needed for a single plot without data, which skips its own return to the text screen.
        gfx().screen(0);
        text_colours();
        mech::compact_memory();
    }
}

void cam_find_plot_extremes() {
    CamModule& m = cam();
    PlotState& p = m.plot;
    const int kind = platform::index_of(p.kind);
    p.scale = std::fabs(plotted_value(m.range_start));
    if (smoothed_torque()) {
        flywheel_torque_extremes(m.flywheel_torque, m.range_start, m.range_end, p.largest,
                                 p.smallest);
    } else {
        result_row_extremes(m.results, kind, m.range_start, m.range_end, p.largest, p.smallest,
                            p.largest_index, p.smallest_index);
    }
    // The larger magnitude serves both directions, so the axis is symmetric about zero: extremes
    // of 3 and -5 give a scale of 5.
    p.scale = std::max(std::fabs(p.largest), std::fabs(p.smallest));
    // The radius of curvature grows without bound near an inflection, which would flatten the rest
    // of the curve. The scale is therefore tied to the circle radius: a radius of 2 gives 10, and
    // larger values run out of the window. The true extremes stay in largest and smallest.
    if (kind == kind_curvature) p.scale = 5 * m.design.circle_radius;
}

}  // namespace lobriks
