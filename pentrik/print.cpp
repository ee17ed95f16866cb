// The geared five-bar PRINT item: the PRINT SELECT menu, the point and link
// prompts, and the scalar and vector result tables with their headings and page
// control, written through the output channel to the screen, the printer or an
// "OT5" report file. Called by the main menu; the prompts also by the plot menu.
#include "pentrik/print.h"

#include <functional>
#include <string>

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/result_output.h"
#include "pentrik/design.h"
#include "pentrik/error_trap.h"
#include "pentrik/menu_items.h"
#include "platform/console.h"

namespace pentrik {
namespace {

// What the tables' headings and page control take from the program.
mech::OutputOwner table_owner() {
    // Each call reads the name, number and destination afresh from gm(), so the constant output
    // job below can hold just this function and still follow a change made between two tables.
    const FiveBarModule& m = gm();
    return {m.identity.user_name, m.identity.design_number, m.version, m.config.screen_mode,
            m.output_destination};
}

// The output job of the tables, through the main trap.
constexpr mech::OutputJob output{five_bar_trap_variant, table_owner};

// n must not be negative: the cast to size_t would turn -1 into a huge length and the string
// constructor would throw.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

// The tables, their headings and the link prompt all branch on this number, so result_item has to
// be set before any of them is called. print_one_table does that first.
int item() { return platform::index_of(gm().output.result_item); }

void show_point_menu() {
    pc::cls();
    pc::locate(8, 20);
    pc::print("Which Point do you want ?");
    static const char* const points[] = {" 1 - Instant Center  2 , 3 ",
                                         " 2 - Instant Center  4 , 5", " 3 - Instant Center  3 , 4",
                                         " 4 - Coupler Point"};
    for (int k = 0; k < 4; ++k) {
        pc::locate(10 + 2 * k, 25);
        pc::print(points[k]);
    }
}

// The entries must agree with the limits in five_bar_choose_link: links 2 to 5, and 6 for item 1
// alone.
void show_link_menu() {
    pc::cls();
    pc::locate(6, 25);
    pc::print(" Select Link");
    static const char* const links[] = {" 2 - Link 2", " 3 - Link 3", " 4 - Link 4", " 5 - Link 5",
                                        " 6 - Transmission Angle"};
    // Item 1 shows five entries on rows 8 to 16, the other items four on rows 8 to 14.
    for (int k = 0; k < (item() == 1 ? 5 : 4); ++k) {
        pc::locate(8 + 2 * k, 20);
        pc::print(links[k]);
    }
    pc::println();
    pc::println();
}

// The table of one PRINT SELECT choice, to the destination the user picks.
void print_one_table(int chosen) {
    // The item and its title are stored before any prompt or table runs, because those take no
    // arguments for them and read gm().output instead.
    FiveBarModule& m = gm();
    OutputChoice& c = m.output;
    c.result_item = static_cast<float>(chosen);
    c.current_title = m.five_bar_result_titles(chosen);
    c.point_index = 2;
    // The point's name is appended to a title that ends in a blank: item 4 with point 1 gives
    // "Velocity of " + "I 2,3". Item 6 has one point only, so it asks nothing.
    if (chosen == 4 || chosen == 5) {
        five_bar_choose_point(false);
        c.current_title += m.five_bar_point_titles(c.point_choice);
    } else if (chosen == 6) {
        c.current_title += "Coupler Pt.";
    }
    mech::choose_table_step(m.print_step);
    mech::open_session_print_destination(m.output_destination, m.file_name, "OT5");
    // Items 4 to 6 print two values per row, magnitude and angle or X and Y. The others print link
    // columns or a single ratio.
    if (chosen >= 4 && chosen <= 6) five_bar_print_vector_table();
    else five_bar_print_scalar_table();
    mech::print_table_title(m.config.screen_mode);
    // On destination 0 the key wait keeps the table readable, since the menu clears the screen on
    // its next pass. Destination 1 gets a form feed to end its page.
    if (m.output_destination == 0) mech::wait_for_key();
    else if (m.output_destination == 1) output.text("\f");
    mech::restore_text_colours(m.config.screen_mode, mech::colours().text_colour,
                               mech::colours().background_colour);
}

}  // namespace

void five_bar_print_menu() {
    FiveBarModule& m = gm();
    for (;;) {
        pc::cls();
        // The flag is tested on every pass; the solver sets it to 1 when it stores a row.
        if (m.results_valid_flag == 0) {
            mech::show_no_data_message();
            return;
        }
        // The last table may have gone elsewhere, so the output is put back on the screen before
        // the menu is drawn.
        mech::print_to_screen(m.output_destination);
        pc::locate(2, 1);
        pc::spaces(20);
        pc::println("PRINT SELECT");
        mech::show_result_menu_items();
        const int chosen = five_bar_choose_result_item();
        // An empty answer (-1) leaves the menu, while 0 falls through both tests and shows it
        // again.
        if (chosen < 0) return;
        if (chosen > 0) print_one_table(chosen);
    }
}

int five_bar_choose_result_item() { return mech::choose_numbered_item(8); }

void five_bar_choose_point(bool from_plot) {
    OutputChoice& c = gm().output;
    mech::ask_choice(c.point_choice, 1, 4, show_point_menu);
    // The choice is made a whole number before it serves as an index into the point titles and,
    // less 1, as the point's place in the tables: choice 4 gives index 3, whose pair is in columns
    // 6 and 7.
    c.point_choice = static_cast<float>(platform::index_of(c.point_choice));
    c.point_index = c.point_choice - 1;
    if (from_plot) mech::choose_polar_plot_style(c.polar_plot_style);
}

void five_bar_choose_link() {
    OutputChoice& c = gm().output;
    // Choice 6 is the transmission angle, which only the angle table holds, so items 2 and 3 stop
    // at link 5.
    const float high = item() == 1 ? 6 : 5;
    mech::ask_choice(c.link_choice, 2, high, [&] {
        c.link_choice = 3;
        show_link_menu();
    });
    const int link = platform::index_of(c.link_choice);
    const std::string number = platform::format_free_number(static_cast<float>(link));
    // The axis label is built from the plain title, so it must come before the title is extended.
    // With "Omega" and link 3 the label is "Omega 3" and the title "Omega  for Link  3   ". The
    // caller has to set a fresh current_title each time, or the words would pile up.
    c.link_axis_label = c.current_title + " " + number;
    if (link == 6) c.current_title = "Transmission Angle";
    else c.current_title += "  for Link  " + number + "   ";
    // Links 2 to 5 are columns 0 to 3 of the link tables, and choice 6 gives column 4, where the
    // solver stores the transmission angle.
    c.column_index = static_cast<float>(link - 2);
}

// Takes no arguments because it is also handed to output.next_line as the heading for a new page;
// it finds its item and title in gm().
void five_bar_print_scalar_heading() {
    const int k = item();
    output.start_heading();
    output.line();
    output.line(blanks(25) + gm().output.current_title + " -  " + gm().config.unit_labels(k));
    output.line();
    // For item 1 the leading column is the transmission angle, as the crank angle already appears
    // under link 2.
    output.text(blanks(7) + (k == 1 ? "Trans. Angle" : "Crank Angle "));
    if (k >= 1 && k <= 3) {
        for (float link : {2.0f, 3.0f, 4.0f, 5.0f}) {
            output.text(blanks(7) + "Link ");
            output.number(link);
        }
    } else if (k == 7) {
        output.text(blanks(9) + "Ratio (w4 / w2)");
    } else if (k == 8) {
        output.text(blanks(9) + "Ratio (Theta4 / Theta2)");
    }
    output.end_line();
    output.line();
}

void five_bar_print_scalar_table() {
    FiveBarModule& m = gm();
    const FiveBarResults& r = m.results;
    const int k = item();
    five_bar_print_scalar_heading();
    float line_count = 6;
    // i is a row number and print_step a count of rows: a step of 10 prints rows 0, 10, 20 up to
    // last_step_index. The step must be above 0 or the loop would not end.
    for (float i = 0; i <= m.last_step_index; i += m.print_step) {
        line_count += 1;
        // Column 4 of link_angles is the transmission angle and column 0 the crank angle, matching
        // the heading's first column.
        mech::print_table_value_fixed(r.link_angles(i, k == 1 ? 4.0 : 0.0), 1, 2);
        if (k >= 1 && k <= 3) {
            const platform::Table2<float>& t = k == 1   ? r.link_angles
                                               : k == 2 ? r.link_omegas
                                                        : r.link_alphas;
            for (int col = 0; col <= 3; ++col)
                mech::print_table_value_fixed(t(i, double(col)), 2, 0);
        } else if (k == 7) {
            mech::print_table_value_fixed(r.velocity_ratio(i, 0.0), 3, 4);
        } else if (k == 8) {
            mech::print_table_value_fixed(r.mechanical_advantage(i, 0.0), 3, 10);
        }
        output.end_line();
        output.next_line(line_count, five_bar_print_scalar_heading);
    }
    output.line();
}

void five_bar_print_vector_heading() {
    const int k = item();
    output.start_heading();
    output.line();
    output.line(blanks(20) + gm().output.current_title + " - " + gm().config.unit_labels(k));
    output.line();
    output.text(blanks(20) + "Crank Angle");
    // This split must follow the one in five_bar_print_vector_table, which converts items 4 and 5
    // to polar form and leaves item 6 in coordinates.
    if (k == 6) output.text(blanks(9) + "X Coord." + blanks(10) + "Y Coord.");
    else output.text(blanks(8) + "Magnitude" + blanks(6) + "Angle in Degrees");
    output.end_line();
    output.line();
}

void five_bar_print_vector_table() {
    FiveBarModule& m = gm();
    const FiveBarResults& r = m.results;
    const int k = item();
    // Item 6 takes point 3, the coupler point, whatever point was chosen last; items 4 and 5 use
    // the prompted one.
    const float p = k == 6 ? 3 : m.output.point_index;
    five_bar_print_vector_heading();
    float line_count = 6;
    for (float i = 0; i <= m.last_step_index; i += m.print_step) {
        line_count += 1;
        float first = 0, second = 0;
        if (k == 4 || k == 5) {
            const platform::Table2<float>& t = k == 4 ? r.point_velocities : r.point_accelerations;
            // Point p has its x part in column 2p and its y part in 2p + 1. A stored pair (0, 5)
            // becomes magnitude 5 at 90 degrees, and the angle is then folded to the configured
            // range.
            mech::rect_to_polar(t(i, 2.0 * p), t(i, 2.0 * p + 1), first, second);
            mech::fold_angle_range(m.config.angle_range, second);
        } else {
            first = r.point_positions(i, 2.0 * p);
            second = r.point_positions(i, 2.0 * p + 1);
        }
        mech::print_table_value(r.link_angles(i, 0.0), 7, 20);
        mech::print_table_value(first, 16, 0);
        mech::print_table_value(second, 16, 0);
        output.end_line();
        output.next_line(line_count, five_bar_print_vector_heading);
    }
    output.line();
}

}  // namespace pentrik
