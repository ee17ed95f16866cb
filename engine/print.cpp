// The PRINT item (main-menu item 4): its step and destination questions, the
// scalar and vector tables with their headings, page control, maxima and
// averages. Called by the main menu; the maxima also by the plots and FLYWHEEL.
#include <cmath>

#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "engine/design.h"
#include "engine/error_trap.h"
#include "engine/print.h"
#include "engine/result_choice.h"
#include "platform/console.h"

namespace engine {

namespace {

// What the tables' headings and page control take from the program.
mech::OutputOwner table_owner() {
    const EngineModule& m = em();
    return {m.user_name, m.design_number, m.version, m.config.screen_mode, m.output_destination};
}

// The output job of the tables, through the main trap.
constexpr mech::OutputJob output{engine_trap_variant, table_owner};

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string number_text(float x) { return platform::printed_number(x); }

// These three results fill both the X and the Y work curve; the other tabulated results, the
// single-plane harmonics 13 to 16 among them, fill Y alone.
bool vector_choice(int choice) { return choice == 9 || choice == 10 || choice == 17; }

void print_to_chosen_destination() {
    EngineModule& m = em();
    mech::SharedSession& s = mech::session();
    mech::choose_table_step(m.selection.print_step);
    mech::open_session_print_destination(m.output_destination, m.file_name, "ENG");
    // A disk error ends the item before any table line is written, and the menu comes up again.
    if (s.disk_error_flag == 1) return;
    // Destination 0 waits for a key so that the table can be read before the menu clears the
    // screen; 1 puts a title before it and a form feed after it, so that the next output starts on
    // a new page; a report file gets the table alone.
    if (m.output_destination == 0) {
        engine_print_result_table();
        mech::wait_for_key();
    } else if (m.output_destination == 1) {
        mech::print_table_title(m.config.screen_mode);
        engine_print_result_table();
        output.line("\f");
    } else {
        engine_print_result_table();
    }
    mech::print_to_screen(m.output_destination);
}

// The rows of a table: crank-angle steps 0 to 240 by the print step (a real, as
// the step question keeps fractions; a step below 1 counts as 1).
template <class F>
void for_each_printed_step(F&& row) {
    // The lower limit also keeps the loop moving, since a step of 0 would leave i at 0 for ever.
    // The start value of 6 gives 0, 6, 12 up to 240, which is 41 rows.
    const float step = std::max(1.0f, em().selection.print_step);
    for (float i = 0; i <= engine_angle_steps; i += step) row(platform::index_of(i));
}

}  // namespace

void engine_print_menu() {
    EngineModule& m = em();
    const mech::ColourScheme& c = mech::colours();
    const std::string& mode = m.config.screen_mode;
    if (m.flags.calculated != 1) {
        mech::show_no_data_message();
        return;
    }
    for (;;) {
        if (mode != "C") mech::set_console_colours(c.text_colour, c.background_colour);
        pc::cls();
        pc::locate(1, 20);
        pc::print("PRINT SELECT MENU");
        // The selection does more than return a number: it fills the work curves, label and
        // caption that the tables read, so it must run before each print.
        engine_select_result();
        const int choice = platform::index_of(m.selection.choice);
        if (choice == 0) return;
        if (choice == 20) {
            // Nothing to print: said before any destination is asked, so that no
            // report file is replaced by an empty one.
            pc::cls();
            pc::locate(10, 20);
            pc::print("Please use the Plot Menu to animate the engine");
            mech::press_any_key();
        } else if (choice != 11 && choice != 12) {
            // Results 11 and 12 have already shown their charts or balance display inside
            // engine_select_result and have no table.
            print_to_chosen_destination();
        }
        mech::restore_text_colours(mode, c.text_colour, c.background_colour);
    }
}

// The maxima and means are worked out first because the last lines of both tables read them from
// the selection. Result 20 has no table, so a call with it prints nothing.
void engine_print_result_table() {
    const int choice = platform::index_of(em().selection.choice);
    if (vector_choice(choice)) {
        work_xy_max_and_mean();
        engine_print_vector_table();
    } else if (choice != 20) {
        work_y_max_and_mean();
        engine_print_scalar_table();
    }
}

void engine_print_table_value(int code, float value) {
    const char* picture = code == 7    ? "######.#"
                          : code == 14 ? "############.##"
                          : code == 16 ? "#############.#"
                                       : nullptr;
    if (!picture) return;
    output.text(platform::format_picture_number(picture, mech::round1(value)));
}

void engine_print_scalar_heading(float& line_count, const std::string& caption) {
    output.start_heading();
    output.zone();
    output.line("Crank Angle" + blanks(7) + caption);
    output.line();
    // The count restarts at 3 when page control repeats the heading in the middle of a table,
    // which is why it comes in by reference.
    line_count = 3;
}

void engine_print_scalar_table() {
    EngineModule& m = em();
    const ResultSelection& s = m.selection;
    float line_count = 0;
    engine_print_scalar_heading(line_count, s.caption);
    for_each_printed_step([&](int i) {
        line_count += 1;
        output.zone();
        output.text(number_text(m.curves.crank_angle(i)));
        engine_print_table_value(16, m.engine_work_curves.y(i));
        output.end_line();
        output.next_line(line_count, [&] { engine_print_scalar_heading(line_count, s.caption); });
    });
    output.line();
    output.line(blanks(12) + "Engine  " + m.version +
                "      Max = " + number_text(mech::round1(s.max_y)) +
                "    Average = " + number_text(mech::round1(s.mean_y)));
    output.line();
}

void engine_print_vector_heading(const std::string& caption) {
    output.start_heading();
    output.line(blanks(10) + "Engine " + em().version + blanks(8) + caption);
    output.line();
    output.zone();
    output.line("Crank Angle     Magnitude" + blanks(10) + "Angle");
    output.line();
}

void engine_print_vector_table() {
    EngineModule& m = em();
    const ResultSelection& s = m.selection;
    const EngineDesign& d = m.design;
    float line_count = 6;
    engine_print_vector_heading(s.caption);
    for_each_printed_step([&](int i) {
        line_count += 1;
        float magnitude = 0, angle = 0;
        mech::rect_to_polar(m.engine_work_curves.x(i), m.engine_work_curves.y(i), magnitude, angle);
        // A vector of 0.999 or less is printed with angle 0, as its direction means little: x 0.3
        // and y 0.4 give magnitude 0.5 and angle 0, not 53.1. The negated test also catches a
        // magnitude that is not a number.
        if (!(magnitude > 0.999f)) angle = 0;
        output.zone();
        engine_print_table_value(7, m.curves.crank_angle(i));
        engine_print_table_value(16, magnitude);
        engine_print_table_value(16, angle);
        output.end_line();
        output.next_line(line_count, [&] { engine_print_vector_heading(s.caption); });
    });
    output.line();
    output.line(blanks(10) + "Max X = " + number_text(mech::round1(s.max_x)) +
                "  Avg X = " + number_text(mech::round1(s.mean_x)) +
                "  Max Y = " + number_text(mech::round1(s.max_y)) +
                "  Avg Y = " + number_text(mech::round1(s.mean_y)));
    const int choice = platform::index_of(s.choice);
    if ((choice == 9 || choice == 17) && m.flags.balanced == 1)
        output.line(blanks(10) + "Balanced with " + number_text(d.counterweight_mass) + " mass at" +
                    number_text(d.counterweight_radius) + " radius and " +
                    number_text(d.counterweight_angle) + " degrees");
}

// The maximum is the largest absolute value, while the mean keeps the signs. Point 0 counts for
// the maximum only, so a last point that repeats the first enters the mean once: with last = 4 and
// values 4, 2, -6, 3, 5 the maximum is 6 and the mean (2 - 6 + 3 + 5) / 4 = 1. last must be at
// least 1, as it divides the sum.
void array_max_and_mean(const platform::Table1<float>& curve, int last, float& max, float& mean) {
    double sum = 0;
    max = std::fabs(curve(0));
    for (int i = 1; i <= last; ++i) {
        max = std::max(max, std::fabs(curve(i)));
        sum += curve(i);
    }
    mean = static_cast<float>(sum / last);
}

void xy_max_and_mean(const platform::Table1<float>& x, const platform::Table1<float>& y, int last,
                     float& overall_max, float& max_x, float& max_y, float& mean_x, float& mean_y) {
    array_max_and_mean(x, last, max_x, mean_x);
    array_max_and_mean(y, last, max_y, mean_y);
    // The larger of the two axis maxima, not the longest vector: 3 and 4 give 4, not 5.
    overall_max = std::max(max_x, max_y);
}

void work_xy_max_and_mean() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    xy_max_and_mean(m.engine_work_curves.x, m.engine_work_curves.y, engine_angle_steps, s.max_all,
                    s.max_x, s.max_y, s.mean_x, s.mean_y);
}

void work_y_max_and_mean() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    array_max_and_mean(m.engine_work_curves.y, engine_angle_steps, s.max_y, s.mean_y);
    // max_all is set here too, so that it fits the current result for scalar curves as well as
    // pairs; max_x and mean_x keep their old values.
    s.max_all = s.max_y;
}

}  // namespace engine
