// PRINT: the PRINT SELECT menu, the point, coupler and balance-state questions,
// and the scalar and vector tables with their headings and page control, written
// on the output channel. The menu lines, the item choice and the point questions
// serve PLOT too.
#include "torvalex/print.h"

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/result_output.h"
#include "platform/console.h"
#include "torvalex/balance.h"
#include "torvalex/design.h"
#include "torvalex/error_trap.h"
#include "torvalex/results.h"

namespace torvalex {

namespace {

// What the tables' headings and page control take from the program.
mech::OutputOwner table_owner() {
    // Reads the program state afresh on each call. The constexpr job below holds only this
    // function, not the values, so a call made after the destination question returns the
    // destination then in force.
    const DynamicsModule& m = tv();
    return {m.identity.user_name, m.identity.design_number, m.version, m.config.screen_mode,
            m.output_destination};
}

// The output job of the tables, through the main trap.
constexpr mech::OutputJob output{dynamics_trap_variant, table_owner};

// n must not be negative: the cast would turn -1 into a huge size and the string constructor would
// throw.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The chosen item as an integer. prepare_print_item stores it in result_item, and the point
// question, headings, tables and statistics read it back here instead of taking it as an argument.
int item() { return platform::index_of(tv().output.result_item); }

void show_print_select() {
    // The menu loop comes back here after each table, when output_destination can still hold the
    // printer or file of that table, so output is turned back to the screen before the menu is
    // drawn.
    mech::print_to_screen(tv().output_destination);
    pc::locate(1);
    pc::spaces(20);
    pc::println("PRINT SELECT");
    mech::show_result_menu_items();
    dynamics_show_result_menu_items(tv().flywheel_done_flag);
}

// Step 5 of the menu: the point or state of the item and its title.
void prepare_print_item(int chosen) {
    DynamicsModule& m = tv();
    OutputChoice& c = m.output;
    const DynamicsDesign& d = m.design;
    // Stored before any question is asked, because dynamics_choose_point calls item() to decide
    // which points to offer.
    c.result_item = static_cast<float>(chosen);
    c.current_title = m.dynamics_result_titles(chosen);
    // The default column is 2, the coupler's (point 3 less 1). Item 6 asks no point question and
    // relies on it.
    m.link_or_point_choice = 2;
    if (chosen == 4 || chosen == 5) {
        dynamics_choose_point(false);
        // The maximum is searched over step_count, not over the printed rows, so a coarse print
        // step does not change it. The column is the point plus the trace offset: the coupler CG
        // is 2 + 0 = 2, its trace point 2 + 3 = 5.
        mech::vector_max_magnitude(chosen == 4 ? m.results.dynamics_point_velocities
                                               : m.results.dynamics_point_accelerations,
                                   d.step_count, m.link_or_point_choice + c.trace_point_offset,
                                   c.vector_max_value, c.vector_max_angle);
    } else if (chosen == 9) {
        // The state is asked only when balanced results exist; otherwise the stored balance_state
        // is used as it stands, and the title names it.
        if (m.balanced_results_flag == 1) choose_balance_state(m.balance_state, "Torques");
        c.current_title = m.balance_state_titles(m.balance_state) + " " + c.current_title;
    } else if (chosen == 10) {
        if (m.balanced_results_flag == 1) choose_balance_state(m.balance_state, "Forces");
        // This call appends the point name to current_title, and the next line puts the state in
        // front, so the title reads state, item, point.
        dynamics_choose_point(false);
        c.current_title = m.balance_state_titles(m.balance_state) + " " + c.current_title;
        mech::vector_max_magnitude(pin_force_table(), d.step_count, m.link_or_point_choice,
                                   c.vector_max_value, c.vector_max_angle);
        if (m.balance_state != 1) {
            CounterweightSet& w = m.counterweights;
            compute_berkof_balance(d.dynamics_link_lengths, d.link_masses, d.link_cg_vectors,
                                   w.berkof_mass_radius, w.berkof_angles);
            mech::press_any_key();
        }
    } else if (chosen == 11) {
        c.current_title = "Flywheel Smoothed " + c.current_title + " on Link 2";
    } else if (chosen == 6) {
        c.current_title += m.dynamics_point_titles(3);
    }
}

// The table of one item; false when the report file could not be chosen (back to
// the main menu).
bool print_one_table(int chosen) {
    DynamicsModule& m = tv();
    mech::SharedSession& s = mech::session();
    prepare_print_item(chosen);
    // Step and destination are asked only after the item's own questions, so nothing is written
    // until the item is fully chosen.
    mech::choose_table_step(m.print_step);
    mech::open_session_print_destination(m.output_destination, m.file_name, "OP5");
    // The error flag is shared by the session, so it is cleared once seen; left at 1, it would
    // make the next table fail here too. Returning false ends the menu loop.
    if (s.disk_error_flag == 1) {
        s.disk_error_flag = 0;
        return false;
    }
    if (chosen == 4 || chosen == 5 || chosen == 6 || chosen == 10) dynamics_print_vector_table();
    else dynamics_print_scalar_table();
    mech::print_table_title(m.config.screen_mode);
    // Destination 0 waits for a key because the menu loop clears the screen next. Destination 1
    // ends the table with a form feed, and other destinations need neither.
    if (m.output_destination == 0) mech::wait_for_key();
    else if (m.output_destination == 1) output.line("\f");
    mech::restore_text_colours(m.config.screen_mode, mech::colours().text_colour,
                               mech::colours().background_colour);
    return true;
}

// The values are rounded to three places and then printed with the same format arguments as the
// link columns of the scalar table.
void print_statistics_line(const std::string& name, std::initializer_list<float> values) {
    output.tab(12);
    output.text(name);
    for (float value : values) mech::print_table_value_fixed(mech::round3(value), 2, 3);
    output.end_line();
}

// The figures are read from the stored results, not summed from the printed rows, so they do not
// depend on print_step. Item 9 takes the row of the chosen balance state, with columns 0 to 2 for
// links 2 to 4; item 11 has a single pair; other items get only the blank line.
void print_statistics() {
    DynamicsModule& m = tv();
    const DynamicsResults& t = m.results;
    output.line();
    if (item() == 9) {
        const float s = m.balance_state;
        print_statistics_line("Avg Torque", {t.torque_average(s, 0.0f), t.torque_average(s, 1.0f),
                                             t.torque_average(s, 2.0f)});
        print_statistics_line(
            "Rms Torque", {t.torque_rms(s, 0.0f), t.torque_rms(s, 1.0f), t.torque_rms(s, 2.0f)});
    } else if (item() == 11) {
        print_statistics_line("Avg Torque", {m.flywheel.smoothed_torque_average});
        print_statistics_line("Rms Torque", {m.flywheel.smoothed_torque_rms});
    }
}

}  // namespace

void dynamics_show_result_menu_items(float flywheel_done_flag) {
    pc::println();
    pc::spaces(20);
    pc::println(" 9 -  Link Torques");
    pc::println();
    pc::spaces(20);
    pc::print("10 -  Point Forces");
    // Shown under the same flag that choose_output_item tests, so the menu and the accepted
    // answers agree; change both together.
    if (flywheel_done_flag == 1) pc::print("      11 - Flywheel Smoothed Torques");
    pc::println();
}

int choose_output_item() {
    // the smoothed torque exists only after FLYWHEEL of the present results
    return mech::choose_numbered_item(
        11, {.valid = [](int item) { return item != 11 || tv().flywheel_done_flag == 1; }});
}

// PRINT and PLOT share this loop and differ only in the two functions passed in. The validity of
// the results is tested on every pass, not just on entry.
void run_result_menu(void (*show_select)(), bool (*run_item)(int)) {
    DynamicsModule& m = tv();
    for (;;) {
        // Cleared on every pass because dynamics_choose_point sets the offset only when it asks
        // the coupler question. Without this, a trace point chosen earlier would leave 3 behind
        // and shift the next item's column.
        m.output.trace_point_offset = 0;
        m.output.suffix_index = 0;
        pc::cls();
        if (m.results_valid_flag != 1) {
            mech::show_no_data_message();
            return;
        }
        show_select();
        const int chosen = choose_output_item();
        // A negative answer leaves for the main menu. 0 skips run_item and simply draws the menu
        // again.
        if (chosen < 0) return;
        if (chosen > 0 && !run_item(chosen)) return;
    }
}

void dynamics_print_menu() { run_result_menu(show_print_select, print_one_table); }

// Turns the answer into a column and extends current_title. The caller must have set the item's
// base title first, since the names are appended and a second call would add them twice.
void dynamics_choose_point(bool from_plot) {
    DynamicsModule& m = tv();
    OutputChoice& c = m.output;
    const int k = item();
    // The limit is both the highest accepted answer and the last menu line drawn, so the two stay
    // in step.
    const int limit = k == 10 ? 8 : (k == 4 || k == 5) ? 5 : 3;
    static const char* const velocity_points[] = {" 4 - Crank   CG Point", " 5 - Rocker  CG Point"};
    static const char* const force_points[] = {
        " 4 - Crank   CG  d'Alembert Force", " 5 - Rocker  CG  d'Alembert Force",
        " 6 - Crank Center  Force F12", " 7 - Rocker Center Force F14",
        " 8 - Shaking Force on Ground Plane"};
    mech::ask_choice(m.point_choice, 1, static_cast<float>(limit), [&] {
        pc::cls();
        pc::locate(2, 20);
        pc::println("Which Point do you want ?");
        pc::locate(5, 25);
        pc::println(" 1 - Instant Center  2,3 ");
        pc::locate(7, 25);
        pc::println(" 2 - Instant Center  3,4");
        pc::locate(9, 25);
        pc::println(std::string(" 3 - Coupler CG") +
                    (k == 10 ? "  d'Alembert Force" : " or Trace Point"));
        // The lines after the third come from a table indexed from point 4 and stand two rows
        // apart: point 4 is entry 0 on row 11, point 8 is entry 4 on row 19.
        for (int extra = 4; extra <= limit; ++extra) {
            pc::locate(11 + 2 * (extra - 4), 25);
            pc::println(k == 10 ? force_points[extra - 4] : velocity_points[extra - 4]);
        }
    });
    m.point_choice = static_cast<float>(platform::index_of(m.point_choice));
    // Points count from 1 and table columns from 0, so point 5, the rocker CG, is column 4.
    m.link_or_point_choice = m.point_choice - 1;
    c.current_title += m.dynamics_point_titles(m.point_choice);
    if (k == 6) return;
    if (from_plot) mech::choose_polar_plot_style(m.plot_style);
    c.suffix_index = 0;
    // Only the coupler point of a motion item can mean either the CG or the trace point; for
    // forces, point 3 is the d'Alembert force at the CG. Suffix 0 stands for no such choice, 1 for
    // the CG and 2 for the trace point.
    if (m.point_choice == 3 && k != 10) {
        choose_coupler_cg_or_trace_point(c.trace_point_offset);
        c.suffix_index = c.trace_point_offset == 0 ? 1 : 2;
    }
    c.current_title += m.point_label_suffixes(c.suffix_index);
}

void choose_coupler_cg_or_trace_point(float& offset) {
    for (;;) {
        pc::cls();
        pc::locate(8);
        pc::println();
        pc::spaces(15);
        pc::println("Print or Plot Vectors for:");
        pc::println();
        pc::spaces(20);
        pc::println(" 1 -  Coupler's  Center of Gravity");
        pc::println();
        pc::println();
        pc::spaces(20);
        pc::println(" 2 -  Coupler's  Trace Point");
        mech::accepts_number(1);
        // Declared inside the loop, so a refusal does not carry over to the next answer.
        float value = 0, refused = 0;
        std::string answer;
        mech::input_choice(value, answer);
        // An empty answer becomes 1 before the range check, so Enter alone selects the CG.
        if (answer.empty()) value = 1;
        mech::check_range(value, 1, 2, refused);
        if (refused == 0) {
            offset = platform::index_of(value) == 1 ? 0.0f : 3.0f;
            return;
        }
        mech::show_improper_response();
    }
}

// Takes no arguments and reads the item and title from the module, so that the table can also hand
// it to next_line for page control.
void dynamics_print_scalar_heading() {
    DynamicsModule& m = tv();
    const int k = item();
    output.start_heading();
    output.line();
    output.line(blanks(25) + m.output.current_title + " -  " + m.config.unit_labels(k));
    output.line();
    output.text(blanks(13) + (k == 1 ? "Trans. Angle " : "Crank Angle "));
    if (k == 1 || k == 2 || k == 3 || k == 9 || k == 11) {
        for (int link = 2; link <= 4; ++link)
            output.text(blanks(9) + "Link " +
                        platform::format_free_number(static_cast<float>(link)));
    } else if (k == 7) {
        output.text(blanks(9) + "(w4 / w2)");
    } else if (k == 8) {
        output.text(blanks(9) + "(T4 / T2)");
    }
    output.end_line();
    output.line();
}

void dynamics_print_scalar_table() {
    DynamicsModule& m = tv();
    const DynamicsResults& t = m.results;
    const int k = item();
    dynamics_print_scalar_heading();
    // Starts above 0 because the heading has already used lines of the page.
    float line_count = 6;
    // Runs from position 0 up to step_count inclusive, and needs print_step above 0 to end. The
    // last position appears only if the step divides the count: 36 by 10 prints 0, 10, 20 and 30.
    // A count of 0 gives one row.
    for (float i = 0; i <= m.design.step_count; i += m.print_step) {
        line_count += 1;
        // Item 1 leads with the transmission angle, column 3, which PLOT offers as link 5 (5 - 2 =
        // 3). The other items lead with the crank angle, column 0. The heading makes the same
        // distinction.
        if (k == 1) mech::print_table_value_fixed(t.dynamics_link_angles(i, 3.0), 2, 6);
        else mech::print_table_value_fixed(t.dynamics_link_angles(i, 0.0), 1, 6);
        if (k == 7) {
            mech::print_table_value_fixed(t.dynamics_velocity_ratio(i, 0.0), 2, 6);
        } else if (k == 8) {
            mech::print_table_value_fixed(t.dynamics_mechanical_advantage(i, 0.0), 4, 8);
        } else {
            const platform::Table2<float>& table = scalar_table(k);
            for (int column = 0; column < 3; ++column)
                mech::print_table_value_fixed(table(i, static_cast<float>(column)), 2, 3);
        }
        output.end_line();
        output.next_line(line_count, dynamics_print_scalar_heading);
    }
    print_statistics();
}

void dynamics_print_vector_heading() {
    DynamicsModule& m = tv();
    const int k = item();
    output.start_heading();
    output.line();
    output.line(blanks(20) + m.output.current_title + " - " + m.config.unit_labels(k));
    output.line();
    output.text(blanks(20) + "Crank Angle");
    if (k == 6) output.text("       X Coord." + blanks(10) + "Y Coord.");
    else output.text("     Magnitude" + blanks(6) + "Angle in Degrees");
    output.end_line();
    output.line();
}

void dynamics_print_vector_table() {
    DynamicsModule& m = tv();
    const OutputChoice& c = m.output;
    const int k = item();
    dynamics_print_vector_heading();
    float line_count = 6;
    for (float i = 0; i <= m.design.step_count; i += m.print_step) {
        line_count += 1;
        float first = 0, second = 0;
        vector_of_row(k, i, first, second);
        // Item 6 is a position and stays in x and y. For the others, magnitude and angle overwrite
        // x and y in the same two variables, and only the angle is folded into the configured
        // range.
        if (k != 6) {
            mech::rect_to_polar(first, second, first, second);
            mech::fold_angle_range(m.config.angle_range, second);
        }
        mech::print_table_value_fixed(m.results.dynamics_link_angles(i, 0.0), 1, 12);
        mech::print_table_value_fixed(first, 2, 2);
        mech::print_table_value_fixed(second, 2, 2);
        output.end_line();
        output.next_line(line_count, dynamics_print_vector_heading);
    }
    // prepare_print_item finds no maximum for item 6, so the stored pair could belong to an
    // earlier item and is left out. For the others it may exceed every printed row, as it covers
    // the positions that print_step skips.
    if (k != 6) {
        output.line();
        output.text(blanks(20) + "Maximum = ");
        mech::print_table_value_fixed(c.vector_max_value, 2, 0);
        mech::print_table_value_fixed(c.vector_max_angle, 1, 1);
        output.end_line();
    }
    output.line();
    output.line();
}

}  // namespace torvalex
