// Main item 4, the print menu: items 1 to 8 print one result kind against the cam
// angle with a closing summary, item 9 s, v, a and j side by side, item 10 the
// boundary conditions and equation of a polynomial segment and the motion values
// at every segment end; all on channel 1 (screen, printer or an "OUT" file).
#include "lobriks/print.h"

#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "lobriks/design.h"
#include "lobriks/dialogs.h"
#include "lobriks/plot.h"
#include "lobriks/print_heading.h"
#include "lobriks/segment_motion.h"
#include "platform/console.h"

namespace lobriks {

namespace {

// Prints the computed results of the cam as tables, chosen from a menu that returns after each
// report. A choice first settles its questions, such as range, print step or segment, then opens
// the output, and only then writes rows through out_line. The single-variable and s, v, a, j
// tables share one row loop, which counts lines and repeats the heading after a page break. Range,
// step, line count, result kind and extremes all live in cam(), so they must be set before the
// table that reads them starts.
void empty_line() {
    out_line([](platform::Channel&) {});
}

// The present segment's row for range "P", else every segment's.
void show_range_segments() {
    if (cam().design.range_letter == "P") {
        show_current_segment_row();
    } else {
        show_segment_table();
    }
}

// The step is changed in the design itself, so it is offered again for the next table.
void enter_print_step() {
    CamModule& m = cam();
    float& step = m.design.print_step;
    pc::cls();
    show_range_segments();
    pc::println();
    pc::println();
    mech::prompt_return_accepts();
    pc::print_number(step);
    pc::print("  (means every ");
    pc::print_number(step);
    pc::println(" th Step)");
    pc::println();
    pc::println();
    ask_value("       Enter Delta Step for Data Printout ( 1 prints ALL steps ) ", step);
    // Written as a negation so that a value that is not a number is also replaced by 1. Zero,
    // negative steps and fractions such as 0.5 become 1 as well, while 2.5 is kept.
    if (!(step >= 1)) step = 1;  // a table must move on
}

// The wait shows where the report goes when it is not the screen.
void print_report_header() {
    pc::cls();
    print_cam_heading(1);
    show_range_segments();
    mech::show_output_target();
    mech::wait_for_key();
    pc::cls();
}

void print_speed_and_lift_line() {
    const CamDesign& d = cam().design;
    empty_line();
    out_line([&](platform::Channel& c) {
        c.spaces(13);
        c.text(" Shaft Omega = ");
        c.number(d.omega);
        c.text(" Rad/Sec       Total Lift = ");
        c.number(d.lift_span);
    });
    empty_line();
}

// The test for smoothed torque matches the one in table_value, so the title and the column below
// it speak of the same torque. Only the name changes; the unit is that of the torque kind in both
// cases. The heading is written again after page breaks and therefore must not depend on the row
// reached.
void print_variable_heading(int kind) {
    const CamModule& m = cam();
    const bool smoothed = kind == kind_torque && m.design.torque_kind == 2;
    empty_line();
    out_line([&](platform::Channel& c) {
        c.spaces(24);
        c.text("Angle");
        c.spaces(15);
        c.text(smoothed ? "Flywheel Torque" : m.result_names(kind));
    });
    out_line([&](platform::Channel& c) {
        c.spaces(23);
        c.text(m.config.unit_labels(0));
        c.spaces(18);
        c.text(m.config.unit_labels(kind));
    });
    empty_line();
}

// Every kind comes from the common result table except flywheel torque, which has its own store
// and is taken when torque_kind is 2.
float table_value(int kind, float i) {
    const CamModule& m = cam();
    if (kind == kind_torque && m.design.torque_kind == 2) return m.flywheel_torque(i);
    return result(kind, i);
}

// Gives the code as a return value, so that it can stand inside a call.
float format_code(int kind) {
    float code = 0;
    cam_print_format_code(static_cast<float>(kind), code);
    return code;
}

// The rows of a table over the range by the print step; after a page break the
// line counter restarts and the heading is written again.
template <class Row, class Heading>
void print_rows(float restart_count, Row&& row, Heading&& heading) {
    CamModule& m = cam();
    // Both limits belong to the range, but the last angle is printed only if the step lands on it:
    // 0 to 360 by 25 ends at 350.
    for (float i = m.range_start; i <= m.range_end; i += m.design.print_step) {
        m.line_count += 1;
        out_line([&](platform::Channel& c) { row(c, i); });
        float new_page = 0;
        // The page test comes after the row is counted and written, so a new heading stands
        // between two rows and never splits one.
        mech::table_page_break(m.output_destination, m.line_count, new_page);
        if (new_page == 1) {
            // The caller chooses the restart value because the two tables begin their count
            // differently: the single table starts at 1 and restarts at 2, the s, v, a, j table
            // starts at 0 and restarts at 1.
            m.line_count = restart_count;
            heading();
        }
    }
}

// The damped frequency only when item 8 has computed it for the design in memory.
void print_natural_frequencies() {
    const CamModule& m = cam();
    empty_line();
    for (int k = 0; k < (m.damped_frequency_known ? 2 : 1); ++k) {
        out_line([&](platform::Channel& c) {
            c.tab(5);
            c.text(k == 0 ? "The system's Undamped Natural Frequency is "
                          : "The system's   Damped Natural Frequency is ");
            c.number(k == 0 ? m.wn : m.wd);
            c.text(" rad/sec");
        });
    }
}

// Expects the output to be open and the extremes found for this kind, range and torque choice;
// run_print_choice does this in that order.
void print_single_variable(int kind) {
    CamModule& m = cam();
    const float code = format_code(kind);
    sidebar_colours();
    m.line_count = 1;
    print_report_header();
    print_speed_and_lift_line();
    print_variable_heading(kind);
    print_rows(
        2,
        [&](platform::Channel& c, float i) {
            // The angle is printed without decimals. Both columns are 14 characters wide after
            // their blanks, so a row takes 14 + 14 + 10 + 14 = 52 characters.
            cam_print_table_value(c, result(kind_angle, i), 0, 14);
            cam_print_table_value(c, table_value(kind, i), code, 10);
        },
        [&] { print_variable_heading(kind); });
    // Pressure angle and curvature have summaries of their own; the other kinds close with the
    // smallest and largest value found before printing.
    if (kind == kind_pressure) {
        show_pressure_angle_summary();
    } else if (kind == kind_curvature) {
        show_curvature_summary();
    } else {
        empty_line();
        for (int k = 0; k < 2; ++k) {
            out_line([&](platform::Channel& c) {
                c.spaces(22);
                c.text(k == 0 ? "Minimum Value = " : "Maximum Value = ");
                // The extremes use the same number format as the column, so they can be matched
                // with the rows above.
                cam_print_table_value(c, k == 0 ? m.plot.smallest : m.plot.largest, code, 0);
            });
        }
        // The natural frequencies are added only to the force report.
        if (kind == kind_force) print_natural_frequencies();
    }
    mech::end_table_output(m.output_destination, 0, m.config.screen_mode);
    text_colours();
    mech::compact_memory();
}

// Result kinds 1 to 4 are displacement, velocity, acceleration and jerk, the same order in which
// the rows are written.
void print_svaj_heading() {
    const CamModule& m = cam();
    out_line([&](platform::Channel& c) {
        c.spaces(10);
        c.text("Angle");
        for (int kind = 1; kind <= 4; ++kind) {
            c.spaces(6);
            c.text(m.result_names(kind));
        }
    });
    out_line([&](platform::Channel& c) {
        c.spaces(10);
        c.text(m.config.unit_labels(0));
        for (int kind = 1; kind <= 4; ++kind) {
            c.spaces(8);
            c.text(m.config.unit_labels(kind));
        }
    });
    empty_line();
}

// This table needs no extremes, as it ends without a summary.
void print_svaj_table() {
    CamModule& m = cam();
    sidebar_colours();
    m.line_count = 0;
    print_report_header();
    print_speed_and_lift_line();
    print_svaj_heading();
    print_rows(
        1,
        [&](platform::Channel& c, float i) {
            // The angle takes 14 characters and each of the four values 1 + 14, so a row is 74
            // characters long and fits an 80 column line.
            cam_print_table_value(c, result(kind_angle, i), 0, 0);
            for (int kind = 1; kind <= 4; ++kind)
                cam_print_table_value(c, result(kind, i), format_code(kind), 1);
        },
        print_svaj_heading);
    mech::end_table_output(m.output_destination, 1, m.config.screen_mode);
    mech::restore_text_colours(m.config.screen_mode, mech::colours().text_colour,
                               mech::colours().background_colour);
}

// The heading block of the two polynomial tables: heading line, segment row and title.
void polynomial_table_head(int blanks, const char* title, const char* underline) {
    print_cam_heading(1);
    empty_line();
    show_current_segment_row();
    empty_line();
    out_line([&](platform::Channel& c) {
        c.spaces(blanks);
        c.text(title);
    });
    out_line([&](platform::Channel& c) {
        c.spaces(blanks);
        c.text(underline);
    });
    empty_line();
}

// Prints what the polynomial editor filed with the segment: first the conditions as they were
// imposed, then the equation that came out of them.
void print_polynomial_tables(float seg) {
    CamModule& m = cam();
    const PolynomialConditions& p = m.conditions;
    // Slot 0 holds the number of terms, which is also the number of conditions, so one count
    // serves both tables.
    const float count = p.coefficient(seg, 0.0f);
    polynomial_table_head(19, "   Boundary Conditions Imposed",
                          "_________________________________");
    out_line([](platform::Channel& c) {
        c.spaces(19);
        c.text("Function");
        c.tab(30);
        c.text("  Theta");
        c.tab(41);
        c.text("% Beta");
        c.tab(51);
        c.text("Boundary Cond.");
    });
    empty_line();
    for (float j = 1; j <= count; ++j) {
        // An empty line separates conditions at different angles. The first row is compared with
        // itself and so gets none before it. Conditions stand in the order they were entered, both
        // ends before the interior, so theta need not rise down the table.
        const float previous = j == 1 ? p.theta(seg, 1.0f) : p.theta(seg, j - 1);
        if (p.theta(seg, j) != previous) empty_line();
        out_line([&](platform::Channel& c) {
            c.spaces(19);
            c.text(m.svaj_short_names(p.order(seg, j)));
            c.tab(34);
            // Theta is stored as a fraction of beta and turned back into degrees here. For 0.25 in
            // a 60 degree segment the row shows 15, followed by the fraction 0.25 itself.
            c.number(mech::round2(p.theta(seg, j) * m.segments.beta_deg(seg)));
            c.tab(44);
            c.number(p.theta(seg, j));
            c.tab(54);
            // This is the value as typed, not the scaled one used in the equations.
            c.number(p.value(seg, j));
        });
    }
    mech::end_table_output(m.output_destination, 0, m.config.screen_mode);
    polynomial_table_head(20, "      Equation Resulting", "_______________________________");
    out_line([](platform::Channel& c) {
        c.spaces(20);
        c.text("Exponent");
        c.spaces(10);
        c.text("Coefficient");
    });
    empty_line();
    for (float j = 1; j <= count; ++j) {
        out_line([&](platform::Channel& c) {
            c.spaces(20);
            // The coefficients belong to powers of the normalised angle, so theta must be divided
            // by beta before they are applied.
            c.number(p.exponent(seg, j));
            c.spaces(16);
            c.number(p.coefficient(seg, j));
        });
    }
    mech::end_table_output(m.output_destination, 1, m.config.screen_mode);
}

// Writes one row for end 1 or 2 of a segment. The segment shown and the segment whose values are
// read are separate arguments.
void boundary_value_row(float seg, int end, float values_of) {
    CamModule& m = cam();
    out_line([&](platform::Channel& c) {
        c.tab(15);
        c.number(seg);
        c.tab(22);
        c.number(static_cast<float>(end));
        c.next_zone();
        for (int q = 0; q <= 3; ++q) {
            c.text(" ");
            // The four values start at columns 30, 40, 50 and 60, under S, V, A and J.
            c.tab(30 + 10 * q);
            c.number(mech::round1(m.end_values(values_of, end, q)));
        }
    });
}

void print_boundary_values() {
    CamModule& m = cam();
    pc::cls();
    print_cam_heading(1);
    empty_line();
    show_segment_table();
    empty_line();
    empty_line();
    out_line([](platform::Channel& c) {
        c.tab(20);
        c.text("     Boundary Values Resulting");
    });
    out_line([](platform::Channel& c) {
        c.tab(20);
        c.text("____________________________________");
    });
    empty_line();
    out_line([](platform::Channel& c) {
        const std::pair<int, const char*> heads[] = {{13, "Segment"}, {22, "End"}, {31, "S"},
                                                     {41, "V"},       {51, "A"},   {61, "J"}};
        for (const auto& [column, text] : heads) {
            c.tab(column);
            c.text(text);
        }
    });
    empty_line();
    for (float seg = 1; seg <= m.design.segment_count; ++seg) {
        boundary_value_row(seg, 1, seg);
        // The empty line falls between the two ends of one segment, not between segments. End 2 of
        // a segment thus stands directly above end 1 of the next, where a jump in s, v, a or j at
        // the joint is easy to see.
        empty_line();
        boundary_value_row(seg, 2, seg);
    }
    // Segment 1 is repeated after the last segment, so the joint that closes the full turn can be
    // compared in the same way.
    boundary_value_row(1, 1, 1);
    empty_line();
    empty_line();
    mech::end_table_output(m.output_destination, 1, m.config.screen_mode);
}

// Only a polynomial segment has conditions and an equation to print. The comparison stops after
// four letters because the editor adds the degree to the name. The boundary values follow for
// every kind of segment and cover the whole cam.
void print_boundary_conditions() {
    CamModule& m = cam();
    const float seg = m.design.current_segment;
    sidebar_colours();
    pc::cls();
    if (m.segments.function_label(seg).substr(0, 4) == "Poly") print_polynomial_tables(seg);
    print_boundary_values();
    text_colours();
}

// All questions come before the output is opened, and when it is not opened nothing is printed and
// the menu returns.
void run_print_choice(float choice) {
    CamModule& m = cam();
    if (choice <= 8) {
        const int kind = platform::index_of(choice);
        // The kind has to be stored first, because cam_find_plot_extremes takes no argument and is
        // called with the selection already in cam().
        m.plot.kind = choice;
        select_cam_range();
        if (kind == kind_torque && smoothed_torque_offered())
            choose_torque_kind(m.design.torque_kind);
        enter_print_step();
        // The extremes are sought after the range and the torque kind are settled, since the
        // closing summary must describe the values chosen for the table.
        cam_find_plot_extremes();
        if (open_cam_output("OUT")) print_single_variable(kind);
    } else if (choice == 9) {
        select_cam_range();
        enter_print_step();
        if (open_cam_output("OUT")) print_svaj_table();
    } else {
        pc::cls();
        show_segment_table();
        // The boundary report concerns one segment and all segment ends, so it asks for a segment
        // in place of a range and step.
        select_segment();
        if (open_cam_output("OUT")) print_boundary_conditions();
    }
}

}  // namespace

// Refuses to start until s, v, a and j have been computed. After that it loops until a negative
// choice.
void cam_print_menu() {
    CamModule& m = cam();
    if (m.flags.svaj_computed == 0) {
        mech::show_no_data_message();
        return;
    }
    for (;;) {
        // The destination goes back to the screen on each pass, so a report sent to the printer or
        // a file does not decide where the next one goes.
        mech::print_to_screen(m.output_destination);
        pc::cls();
        pc::locate(1, 20);
        pc::print("Print Select Menu");
        cam_show_result_menu_items();
        const float choice = mech::choose_numbered_value(10);
        if (choice < 0) {
            // Closing runs under the trap, so a failure while closing is handled there and not in
            // this function.
            main_trap().run([] { pc::m().channels.close_all(); });
            mech::print_to_screen(m.output_destination);
            return;
        }
        // Zero selects nothing and only draws the menu again.
        if (choice == 0) continue;
        run_print_choice(choice);
        mech::compact_memory();
        mech::restore_text_colours(m.config.screen_mode, mech::colours().text_colour,
                                   mech::colours().background_colour);
    }
}

// The first eight numbers are also the result kinds, and run_print_choice uses the choice directly
// as one, so these lines cannot be reordered alone. They take every second row, from 3 to 21.
void cam_show_result_menu_items() {
    static const char* const items[] = {" 1 -  Displacement",         " 2 -  Velocity",
                                        " 3 -  Acceleration",         " 4 -  Jerk",
                                        " 5 -  Pressure Angle",       " 6 -  Radius of Curvature",
                                        " 7 -  Dynamic Forces",       " 8 -  Camshaft Torque",
                                        " 9 -  S - V - A - J  table", "10 -  Boundary Conditions"};
    for (int k = 0; k < 10; ++k) {
        pc::locate(3 + 2 * k, 15);
        pc::print(items[k]);
    }
}

// An empty answer keeps the present torque kind, and a wrong one shows a message and asks again.
// Only an accepted 1 or 2 changes the argument.
void choose_torque_kind(float& torque_kind) {
    pc::cls();
    for (;;) {
        pc::locate(10, 10);
        pc::print("Do you want to print or plot ");
        pc::locate(12, 15);
        pc::print("1 - Raw Torque (no Flywheel)");
        pc::locate(14, 15);
        pc::print("2 - Flywheel Smoothed Torque");
        mech::accepts_number(torque_kind);
        float value = 0;
        const ChoiceAnswer answer = read_choice(1, 2, value);
        if (answer == ChoiceAnswer::Empty) return;
        if (answer == ChoiceAnswer::Accepted) {
            torque_kind = value;
            return;
        }
        mech::show_improper_response();
    }
}

// Both are required: the flywheel step marked as done, and smoothed values actually present.
bool smoothed_torque_offered() {
    const CamModule& m = cam();
    return m.flags.flywheel_done == 1 && m.smoothed_torque_present;
}

// The code picks a picture in cam_print_table_value: 0 to 3 are the number of decimals and 4 is
// exponent form. Displacement, kind 1, gets 3 decimals, and jerk, kind 4, gets an exponent. A kind
// outside 0 to 8 or not whole, such as 2.5, also gets 4. The range is tested first, so the table
// is never indexed outside its nine entries.
void cam_print_format_code(float kind, float& code) {
    static const float codes[] = {0, 3, 2, 1, 4, 1, 4, 2, 2};
    code = kind >= 0 && kind <= 8 && kind == platform::index_of(kind)
               ? codes[platform::index_of(kind)]
               : 4;
}

// Writes the blanks and then the number in its picture. A code outside 0 to 4 falls back on the
// exponent picture, so the array is not read beyond its end.
void cam_print_table_value(platform::Channel& ch, float value, float code, int blanks) {
    static const char* const pictures[] = {"##############", "############.#", "###########.##",
                                           "##########.###", "##.##^^^^"};
    const int c = platform::index_of(code);
    ch.spaces(blanks);
    // The exponent picture is 9 characters wide and the others 14; five spaces make up the
    // difference and keep the columns aligned.
    if (c == 4) ch.text("     ");
    ch.text(platform::format_picture_number(pictures[c >= 0 && c <= 4 ? c : 4], value));
}

}  // namespace lobriks
