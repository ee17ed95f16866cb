// The four-bar PRINT item: the PRINT SELECT menu, the point and link prompts, and
// the scalar and vector result tables with their headings and page control,
// written through the output channel to the screen, the printer or an "OP4"
// report file. Called by the main menu; the prompts also by the plot menu.
#include "quadrik/print.h"

#include <cmath>

#include "common/numeric.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/result_output.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/error_trap.h"
#include "quadrik/menu_items.h"

namespace quadrik {
namespace {

// What the tables' headings and page control take from the program.
mech::OutputOwner table_owner() {
    // The job below holds this function rather than the values, so user, design number and
    // destination can be read afresh when a heading or page break needs them.
    const FourBarModule& m = fb();
    return {m.identity.user_name, m.identity.design_number, m.version, m.config.screen_mode,
            m.output_destination};
}

// The output job of the tables, through the main trap.
constexpr mech::OutputJob output{four_bar_trap_variant, table_owner};

// The count must not be negative, as the cast to an unsigned size would turn it into a huge
// length.
std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }

int item() { return platform::index_of(four_bar_output_choice().result_item); }

// Result items and unit labels share their numbering, which is why the headings can pass the item
// number straight in: label 1 is the angle unit and label 6 the length unit.
const std::string& unit_label(int k) { return fb().config.unit_labels(k); }

// Asks the menu until a number in 1..high or an empty answer (false).
bool choose_item(float high, float& choice) {
    // An improper answer arrives as 0 and still returns true; the print menu skips a choice of 0
    // and shows itself again.
    const int item = mech::choose_numbered_item(high);
    if (item < 0) return false;
    choice = static_cast<float>(item);
    return true;
}

void show_print_select() {
    // The previous table may have gone to the printer or a file, so the output is put back on the
    // screen before the menu is drawn.
    float destination = fb().output_destination;
    mech::print_to_screen(destination);
    fb().output_destination = destination;
    pc::locate(2, 1);
    pc::spaces(20);
    pc::println("PRINT SELECT");
    mech::show_result_menu_items();
}

// The table of one PRINT SELECT choice, to the destination the user picks.
void print_one_table(int chosen) {
    FourBarModule& m = fb();
    FourBarOutputChoice& c = four_bar_output_choice();
    // The item must be stored before the point prompt runs, because that prompt reads it back to
    // decide whether to ask for a reference frame.
    c.result_item = static_cast<float>(chosen);
    c.current_title = m.four_bar_result_titles(chosen);
    m.design.link_or_point_choice = 2;
    if (chosen == 4 || chosen == 5) {
        four_bar_choose_point(false);
        c.current_title += m.four_bar_point_titles(m.design.point_choice);
    } else if (chosen == 6) {
        m.design.link_or_point_choice = 2;
        c.current_title += "Coupler Pt.";
    }
    mech::choose_table_step(m.design.print_step);
    // The destination is opened after all the prompts and just before the table, with the heading
    // as its first output.
    mech::open_session_print_destination(m.output_destination, m.file_name, "OP4");
    if (chosen >= 4 && chosen <= 6) four_bar_print_vector_table();
    else four_bar_print_scalar_table();
    mech::print_table_title(m.config.screen_mode);
    // Destination 0 waits for a key so that the table can be read before the menu clears it;
    // destination 1 gets a form feed to finish the page.
    if (m.output_destination == 0) {
        mech::wait_for_key();
    } else if (m.output_destination == 1) {
        output.line("\f");
    }
    // The frame choice belongs to one table. Left at 2, it would shift the columns of the next
    // acceleration result.
    c.vector_frame_offset = 0;
    mech::restore_text_colours(m.config.screen_mode, mech::colours().text_colour,
                               mech::colours().background_colour);
}

}  // namespace

FourBarOutputChoice& four_bar_output_choice() {
    // One instance is shared by the plot and print code, so a prompt called from either menu
    // writes to the choice that the drawing and table routines read.
    static FourBarOutputChoice c;
    return c;
}

void four_bar_print_menu() {
    for (;;) {
        pc::cls();
        if (fb().results_valid_flag == 0) {
            mech::show_no_data_message();
            return;
        }
        show_print_select();
        float chosen = 0;
        if (!choose_item(8, chosen)) return;
        if (chosen != 0) print_one_table(platform::index_of(chosen));
    }
}

// Turns the answer 1 to 3 into a zero-based point. The tables hold two columns per point, so the
// coupler point, answer 3, becomes 2 and is read from columns 4 and 5.
void four_bar_choose_point(bool from_plot) {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    mech::ask_choice(d.point_choice, 1, 3, [&] {
        pc::cls();
        pc::locate(8, 20);
        pc::println("Which Point do you want ?");
        pc::locate(10, 25);
        pc::println(" 1 - Instant Center  2 , 3 ");
        pc::locate(12, 25);
        pc::println(" 2 - Instant Center  3 , 4");
        pc::locate(14, 25);
        pc::println(" 3 - Coupler Point");
    });
    d.point_choice = static_cast<float>(platform::index_of(d.point_choice));
    d.link_or_point_choice = d.point_choice - 1;
    if (from_plot) mech::choose_polar_plot_style(d.plot_style);
    // With offset 2 an acceleration is read two points further on: point 2 from columns 6 and 7,
    // point 3 from 8 and 9. Point 1 would land on columns 4 and 5, which belong to the coupler
    // point, so it is not offered a frame.
    if (item() == 5 && (d.point_choice == 2 || d.point_choice == 3))
        mech::choose_vector_frame(four_bar_output_choice().vector_frame_offset);
}

void four_bar_choose_link() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    FourBarOutputChoice& c = four_bar_output_choice();
    // The transmission angle is an extra column of the angle table, so choice 5 exists for item 1
    // but not for the angular velocities and accelerations.
    const float high = item() == 1 ? 5 : 4;
    mech::ask_choice(d.link_or_point_choice, 2, high, [&] {
        // The stored choice is a zero-based column while the prompt works in link numbers, so
        // column 1 stands for link 3. The end of the function takes the 2 off again.
        d.link_or_point_choice += 2;
        pc::cls();
        pc::locate(6, 25);
        pc::println(" Select Link");
        static const char* const links[] = {" 2 - Link 2", " 3 - Link 3", " 4 - Link 4",
                                            " 5 - Transmission Angle"};
        for (int k = 0; k < (item() == 1 ? 4 : 3); ++k) {
            pc::locate(8 + 2 * k, 20);
            pc::println(links[k]);
        }
        pc::println();
    });
    const int link = platform::index_of(d.link_or_point_choice);
    // The transmission angle replaces the title begun by the caller, while a link is appended to
    // it.
    if (link == 5) {
        c.current_title = "Transmission Angle";
    } else {
        c.current_title +=
            "  for Link  " + platform::format_free_number(static_cast<float>(link)) + "   ";
    }
    // Links 2 to 4 become columns 0 to 2 and the transmission angle column 3, the same column the
    // scalar table reads for it.
    d.link_or_point_choice = static_cast<float>(link - 2);
}

// Takes no arguments because page control receives it as a callback; the item and the title come
// from the shared choice instead.
void four_bar_print_scalar_heading() {
    const int k = item();
    output.start_heading();
    output.line();
    output.line(blanks(25) + four_bar_output_choice().current_title + " -  " + unit_label(k));
    output.line();
    output.text(blanks(13) + (k == 1 ? "Trans. Angle " : "Crank Angle "));
    if (k >= 1 && k <= 3) {
        // Link 2 has no column here, as its angle is the crank angle; the two links match columns
        // 1 and 2 of the tables.
        for (float link : {3.0f, 4.0f}) {
            output.text(blanks(9) + "Link ");
            output.number(link);
        }
    } else if (k == 7) {
        output.text(blanks(9) + "(w4 / w2)");
    } else if (k == 8) {
        output.text(blanks(9) + "(T4 / T2)");
    }
    output.end_line();
    output.line();
}

void four_bar_print_scalar_table() {
    FourBarModule& m = fb();
    FourBarResults& r = m.results;
    const int k = item();
    four_bar_print_scalar_heading();
    float line_count = 6;
    // Rows run from position 0 up to the step count inclusive. With 36 steps and a print step of 5
    // the rows are 0, 5 and so on to 35, and position 36 is not listed. The print step must be
    // above zero or the loop would not end.
    for (float i = 0; i <= m.four_bar_step_count; i += m.design.print_step) {
        line_count += 1;
        mech::print_table_value(k == 1 ? r.link_angles(i, 3.0) : r.link_angles(i, 0.0), 16, 7);
        if (k >= 1 && k <= 3) {
            const platform::Table2<float>& t = k == 1   ? r.link_angles
                                               : k == 2 ? r.link_omegas
                                                        : r.link_alphas;
            mech::print_table_value(t(i, 1.0), 16, 0);
            mech::print_table_value(t(i, 2.0), 16, 0);
        } else if (k == 7) {
            mech::print_table_value(r.velocity_ratio(i, 0.0), 16, 0);
        } else if (k == 8) {
            mech::print_table_value(r.mechanical_advantage(i, 0.0), 16, 0);
        }
        output.end_line();
        // The heading is passed along so that page control can print it again when a new page
        // starts.
        output.next_line(line_count, four_bar_print_scalar_heading);
    }
}

void four_bar_print_vector_heading() {
    const int k = item();
    const FourBarOutputChoice& c = four_bar_output_choice();
    output.start_heading();
    output.line();
    output.line(blanks(20) + c.current_title + " - " + unit_label(k));
    output.line();
    // Item 6 also gets the global line, since its offset stays 0.
    if (c.vector_frame_offset == 0)
        output.line(blanks(20) + "Referenced to Non-Rotating Global Coordinate System");
    else if (c.vector_frame_offset == 2)
        output.line(blanks(20) + "Referenced to Link's Rotating Local Coordinate System");
    output.line();
    output.text(blanks(20) + "Crank Angle");
    if (k == 6) output.text("       X Coord." + blanks(10) + "Y Coord.");
    else output.text("     Magnitude" + blanks(6) + "Angle in Degrees");
    output.end_line();
    output.line();
}

void four_bar_print_vector_table() {
    FourBarModule& m = fb();
    FourBarResults& r = m.results;
    const int k = item();
    // Used for items 4 and 5; item 6 reads the coupler point's columns 4 and 5 directly.
    const float p = m.design.link_or_point_choice;
    const float offset = four_bar_output_choice().vector_frame_offset;
    four_bar_print_vector_heading();
    float line_count = 6;
    for (float i = 0; i <= m.four_bar_step_count; i += m.design.print_step) {
        line_count += 1;
        float first = 0, second = 0;
        if (k == 4 || k == 5) {
            const platform::Table2<float>& t = k == 4 ? r.point_velocities : r.point_accelerations;
            const float point = k == 4 ? p : p + offset;
            // The tables hold x and y components, and the polar form is worked out for each row: 3
            // and 4 print as magnitude 5 at about 53.13 degrees. The fold then brings the angle
            // alone into the configured range.
            mech::rect_to_polar(t(i, 2.0 * point), t(i, 2.0 * point + 1), first, second);
            mech::fold_angle_range(m.config.angle_range, second);
        } else {
            first = r.point_positions(i, 4.0);
            second = r.point_positions(i, 5.0);
        }
        mech::print_table_value(r.link_angles(i, 0.0), 7, 20);
        mech::print_table_value(first, 16, 0);
        mech::print_table_value(second, 16, 0);
        output.end_line();
        output.next_line(line_count, four_bar_print_vector_heading);
    }
}

}  // namespace quadrik
