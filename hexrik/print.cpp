// The six-bar PRINT item: the PRINT SELECT menu, the point and link prompts that
// the PLOT item shares, and the scalar and vector result tables with their
// headings and page control, written through the output channel to the screen,
// the printer or an "OP6" report file. Called by the main menu; the prompts also
// by the plot menu.
#include <functional>
#include <string>

#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "hexrik/design.h"
#include "hexrik/error_trap.h"
#include "hexrik/menu_items.h"
#include "hexrik/print.h"
#include "linkage/result_output.h"
#include "platform/console.h"

namespace hexrik {

namespace {

// What the tables' headings and page control take from the program.
mech::OutputOwner table_owner() {
    // Read afresh at each call: the constant job below holds this function, not its values, so a
    // destination or user name changed later still reaches the tables.
    const SixBarModule& m = hx();
    return {m.identity.user_name, m.identity.design_number, m.version, m.config.screen_mode,
            m.output_destination};
}

// The output job of the tables, through the main trap.
constexpr mech::OutputJob output{six_bar_trap_variant, table_owner};

// n must not be negative, because the cast would turn it into a huge length.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The headings and tables below branch on this number, so the result item must be set before they
// are called.
int item() { return platform::index_of(six_bar_output_choice().result_item); }

const std::string& unit_label(int k) { return hx().config.unit_labels(k); }

void table_colours(float foreground) {
    if (hx().config.screen_mode != "C")
        mech::set_console_colours(foreground, mech::colours().background_colour);
}

// The rows of the table in print steps; a negative step counts down.
template <class F>
void each_printed_row(F&& row) {
    // Rows start at 0 in both directions, and a step of 0 prints none, where a loop would never
    // end. With 12 steps and a print step of 10, rows 0 and 10 appear; the last row is printed
    // only when the step lands on it.
    const SixBarModule& m = hx();
    const float step = m.design.print_step, last = m.six_bar_step_count;
    if (step > 0) {
        for (float i = 0; i <= last; i += step) row(i);
    } else if (step < 0) {
        for (float i = 0; i >= last; i += step) row(i);
    }
}

// A table: its heading, then each printed row with the page control (the heading
// again on a new page), then an empty line.
template <class H, class R>
void print_rows(H&& heading, R&& row) {
    // The heading is passed on as a callable because the page control may need it again. The count
    // starts above zero, as the heading has already used lines of the page.
    heading();
    float line_count = 5;
    // A row callback prints its cells and leaves the line open; it is ended here before the page
    // control looks at the count.
    each_printed_row([&](float i) {
        line_count += 1;
        row(i);
        output.end_line();
        output.next_line(line_count, heading);
    });
    output.line();
}

// Output is turned back to the screen first, since the table before may have gone to the printer
// or a file.
void show_print_select() {
    mech::print_to_screen(hx().output_destination);
    pc::locate(2);
    pc::spaces(20);
    pc::println("PRINT SELECT");
    mech::show_result_menu_items();
}

// After one table: a key on the screen, two empty lines elsewhere.
void after_table() {
    if (hx().output_destination == 0) {
        mech::wait_for_key();
    } else {
        output.line();
        output.line();
    }
}

// Settles the item, title, point, print step and destination in turn before a table is printed,
// because the tables take these from shared state and not as arguments.
void print_one_item(int chosen) {
    SixBarModule& m = hx();
    SixBarOutputChoice& c = six_bar_output_choice();
    c.result_item = static_cast<float>(chosen);
    // The title is assigned anew here since the point prompts append to it. Item 4 with point 3
    // becomes "Velocity of Cplr Pt Link3".
    c.current_title = m.six_bar_result_titles(chosen);
    // Counts from 0, so 2 is the coupler point on link 3. For items 4 to 6 the prompts replace it.
    m.design.link_or_point_choice = 2;
    if (chosen == 4 || chosen == 5) {
        six_bar_choose_point();
        c.current_title += m.six_bar_point_titles(m.design.point_choice);
    } else if (chosen == 6) {
        six_bar_choose_coupler_point_stage();
    }
    mech::choose_table_step(m.design.print_step);
    mech::open_session_print_destination(m.output_destination, m.file_name, "OP6");
    if (chosen >= 4 && chosen <= 6) {
        six_bar_print_vector_table();
        mech::print_table_title(m.config.screen_mode);
        if (m.output_destination == 0) mech::wait_for_key();
    } else {
        output.start_heading();
        six_bar_print_scalar_table(0);
        after_table();
        // Items 1 to 3 need a table for each stage. Items 7 and 8 have both stages side by side in
        // one table, so a second would repeat it.
        if (chosen <= 3) {
            six_bar_print_scalar_table(1);
            after_table();
        }
        mech::print_table_title(m.config.screen_mode);
    }
    table_colours(mech::colours().text_colour);
}

}  // namespace

// One instance serves the prompts, the tables and the plot title; a change through the reference
// is seen by them all.
SixBarOutputChoice& six_bar_output_choice() {
    static SixBarOutputChoice c;
    return c;
}

// Appends to the current title, so the caller must set its first part beforehand. The stage also
// fixes the point index, counted from 0: 2 for stage one, 5 for stage two.
void six_bar_choose_coupler_point_stage() {
    SixBarModule& m = hx();
    SixBarOutputChoice& c = six_bar_output_choice();
    mech::choose_stage(c.stage);
    const bool first = c.stage == 0;
    m.design.link_or_point_choice = first ? 2 : 5;
    c.current_title += first ? "Cplr Pt Link3" : "Cplr Pt Link5";
}

// The validity flag is tested on every pass, before the menu is drawn. A negative choice leaves,
// zero draws the menu again, and 1 to 8 print a table and come back here.
void six_bar_print_menu() {
    for (;;) {
        pc::cls();
        if (hx().results_valid_flag == 0) {
            mech::show_no_data_message();
            return;
        }
        show_print_select();
        const int chosen =
            mech::choose_numbered_item(8, {.refusal = mech::MenuRefusal::message_and_key_wait});
        if (chosen < 0) return;
        if (chosen > 0) print_one_item(chosen);
    }
}

// Sets two forms of the answer: point_choice counts from 1 and picks the title,
// link_or_point_choice counts from 0 and picks the table columns. Choice 5 gives index 4, whose x
// and y lie in columns 8 and 9.
void six_bar_choose_point() {
    SixBarModule& m = hx();
    TwoStageDesign& d = m.design;
    const bool watt = d.six_bar_type == "W";
    mech::ask_choice(
        d.point_choice, 1, 6,
        [&] {
            pc::cls();
            pc::locate(4, 20);
            pc::println("Which Point do you want ?");
            // Point 4 is the pin that drives stage two, on link 4 in a Watt linkage and on link 3
            // otherwise. Its title is rewritten here because the type can differ from one design
            // to the next, and the caller appends it after the prompt.
            m.six_bar_point_titles(4) = watt ? "I 4,5" : "I 3,5";
            const std::string lines[] = {
                " 1 - Instant Center  2 , 3 ",
                " 2 - Instant Center  3 , 4",
                " 3 - Coupler Point on Link 3",
                std::string(" 4 - Instant Center ") + (watt ? " 4 , 5" : " 3 , 5"),
                " 5 - Instant Center  5 , 6",
                " 6 - Coupler Point on Link 5"};
            for (int k = 0; k < 6; ++k) {
                pc::locate(6 + 2 * k, 25);
                pc::println(lines[k]);
            }
        },
        mech::MenuRefusal::message_and_key_wait);
    d.point_choice = static_cast<float>(platform::index_of(d.point_choice));
    d.link_or_point_choice = d.point_choice - 1;
}

// The stored choice is a table column counted from 0, while the menu shows link numbers from 2.
// Menu numbers 7 and 8 become columns 5 and 6, where the solver stores the transmission angles of
// the two stages; only the angle table has these, hence the lower limit of 6 for the other items.
void six_bar_choose_link() {
    SixBarModule& m = hx();
    TwoStageDesign& d = m.design;
    SixBarOutputChoice& c = six_bar_output_choice();
    const bool angles = item() == 1;
    const float high = angles ? 8 : 6;
    mech::ask_choice(
        d.link_or_point_choice, 2, high,
        [&] {
            // Turns the stored column into its menu number, column 0 into link 2, so that the
            // value offered matches the list.
            d.link_or_point_choice += 2;
            pc::cls();
            pc::locate(2, 25);
            pc::println(" Select Link");
            for (int link = 2; link <= 6; ++link) {
                pc::locate(4 + 2 * (link - 2), 20);
                pc::println(" " + std::to_string(link) + " - Link " + std::to_string(link));
            }
            if (angles) {
                pc::locate(14, 20);
                pc::println(" 7 - Transmission Angle @ I 3,4");
                pc::locate(16, 20);
                pc::println(" 8 - Transmission Angle @ I 5,6");
            }
            pc::println();
        },
        mech::MenuRefusal::message_and_key_wait);
    const int link = platform::index_of(d.link_or_point_choice);
    // A link's name is added to the quantity already in the title, whereas a transmission angle
    // replaces the whole title.
    if (link <= 6)
        c.current_title +=
            "  for Link  " + platform::format_free_number(static_cast<float>(link)) + "   ";
    else
        c.current_title =
            "Trans Angle Stage " + platform::format_free_number(link == 7 ? 1.0f : 2.0f);
    d.link_or_point_choice = static_cast<float>(link - 2);
}

// Leaves the column line open; the caller has to end it. The vector heading ends its own.
void six_bar_print_scalar_heading(int stage) {
    const int k = item();
    output.start_heading();
    output.line();
    output.line(blanks(25) + six_bar_output_choice().current_title + " -  " + unit_label(k));
    output.line();
    output.text(blanks(13) + (k == 1 ? "Trans. Angle" : "Crank Angle "));
    if (k >= 1 && k <= 3) {
        // Stage 0 names links 2, 3 and 4, stage 1 links 4, 5 and 6: link 4 appears in both.
        for (int link = 2; link <= 4; ++link) {
            output.text(blanks(9) + "Link ");
            output.number(static_cast<float>(link + 2 * stage));
        }
    } else if (k == 7) {
        output.text(blanks(9) + "(w4 / w2)" + blanks(10) + "(w6 / w2)");
    } else if (k == 8) {
        output.text(blanks(9) + "(T4 / T2)" + blanks(10) + "(T6 / T2)");
    }
}

void six_bar_print_scalar_table(int stage) {
    SixBarModule& m = hx();
    const SixBarResults& r = m.results;
    const int k = item();
    auto heading = [stage] {
        six_bar_print_scalar_heading(stage);
        output.end_line();
        output.end_line();
    };
    print_rows(heading, [&](float i) {
        // The angle table leads with the stage's transmission angle, column 5 or 6; the other
        // items lead with the crank angle in column 0.
        const float first = k == 1 ? r.link_angles(i, 5.0 + stage) : r.link_angles(i, 0.0);
        mech::print_table_value_fixed(first, 2, 6);
        if (k >= 1 && k <= 3) {
            const platform::Table2<float>& t = k == 1   ? r.link_angles
                                               : k == 2 ? r.link_omegas
                                                        : r.link_alphas;
            // Link n is in column n - 2, so stage 1 reads columns 2 to 4 for links 4 to 6, in step
            // with the heading.
            for (int col = 2 * stage; col <= 2 * stage + 2; ++col)
                mech::print_table_value_fixed(t(i, static_cast<double>(col)), 2, 3);
        } else if (k == 7) {
            mech::print_table_value_fixed(r.velocity_ratios(i, 0.0), 3, 5);
            mech::print_table_value_fixed(r.velocity_ratios(i, 1.0), 3, 4);
        } else if (k == 8) {
            mech::print_table_value_fixed(r.mechanical_advantages(i, 0.0), 3, 5);
            mech::print_table_value_fixed(r.mechanical_advantages(i, 1.0), 3, 6);
        }
    });
}

void six_bar_print_vector_heading() {
    const int k = item();
    output.start_heading();
    output.line();
    output.line(blanks(20) + six_bar_output_choice().current_title + " - " + unit_label(k));
    output.line();
    output.text(blanks(20) + "Crank Angle");
    if (k == 6) output.text(blanks(9) + "X Coord." + blanks(10) + "Y Coord.");
    else output.text(blanks(7) + "Magnitude" + blanks(6) + "Angle in Degrees");
    output.end_line();
}

// Point p, counted from 0, has x in column 2p and y in 2p + 1: p = 5 reads columns 10 and 11.
// Velocities and accelerations are stored as components and turned into magnitude and angle for
// printing; positions stay as coordinates.
void six_bar_print_vector_table() {
    SixBarModule& m = hx();
    const SixBarResults& r = m.results;
    const int k = item();
    const double p = m.design.link_or_point_choice;
    auto heading = [] {
        six_bar_print_vector_heading();
        output.line();
    };
    print_rows(heading, [&](float i) {
        float first = 0, second = 0;
        if (k == 4 || k == 5) {
            const platform::Table2<float>& t = k == 4 ? r.point_velocities : r.point_accelerations;
            mech::rect_to_polar(t(i, 2 * p), t(i, 2 * p + 1), first, second);
        } else {
            first = r.point_positions(i, 2 * p);
            second = r.point_positions(i, 2 * p + 1);
        }
        mech::print_table_value(r.link_angles(i, 0.0), 7, 20);
        mech::print_table_value(first, 16, 0);
        mech::print_table_value(second, 16, 0);
    });
    table_colours(mech::colours().text_colour);
}

}  // namespace hexrik
