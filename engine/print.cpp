// The result menu and selection (shared with the plot menu), and the PRINT item:
// its step and destination questions and the scalar and vector tables with their
// headings, page control, maxima and averages. Called by the main menu.
#include "engine/print.h"

#include <cmath>
#include <vector>

#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "engine/assemble.h"
#include "engine/design.h"
#include "engine/error_trap.h"
#include "engine/plot.h"
#include "platform/console.h"

namespace engine {

namespace {

platform::Channel& out() { return platform::machine().channels[1]; }

void write(const std::string& text) {
    main_trap().run([&] { out().put(text); });
}
void write_zone() {
    main_trap().run([&] { out().next_zone(); });
}
void end_line() {
    main_trap().run([&] { out().newline(); });
}
void write_line(const std::string& text = "") {
    write(text);
    end_line();
}

std::string blanks(int n) { return std::string(static_cast<size_t>(n), ' '); }
std::string number_text(float x) { return platform::printed_number(x); }

const char* const left_lines[] = {" 1 -  Piston Position", " 2 -  Piston Velocity",
                                  " 3 -  Piston Acceleration", " 4 -  Gas Force",
                                  " 5 -  Gas Torque", " 6 -  Inertia Torque",
                                  " 7 -  Total Torque", " 8 -  Friction Torque",
                                  " 9 -  Shaking Force", "10 -  Pin Forces"};
const char* const assembled_lines[] = {
    " 11 -  Power Chart", " 12 -  Balance Condition", " 13 -  Primary Shaking Force",
    " 14 -  Secondary Shaking Force", " 15 -  Primary Shaking Moment",
    " 16 -  Secondary Shaking Moment", " 17 -  Complete Shaking Moment"};

void show_result_menu_lines(float assembled, float flywheel_done) {
    for (int k = 0; k < 10; ++k) {
        pc::locate(3 + 2 * k, 10);
        pc::print(left_lines[k]);
    }
    pc::locate(17, 40);
    pc::print(" 18 -  Reaction Torque");
    pc::locate(21, 40);
    pc::print(" 20 -  Animate Engine");
    for (int k = 0; assembled == 1 && k < 7; ++k) {
        pc::locate(3 + 2 * k, 40);
        pc::print(assembled_lines[k]);
    }
    if (flywheel_done == 1) {
        pc::locate(19, 40);
        pc::print(" 19 -  Flywheel-smoothed Total Torque");
    }
}

const platform::Table1<float>* scalar_curve(int choice) {
    EngineCurves& c = em().curves;
    switch (choice) {
    case 1: return &c.piston_position;
    case 2: return &c.piston_velocity;
    case 3: return &c.piston_acceleration;
    case 4: return &c.gas_force;
    case 5: return &c.gas_torque;
    case 6: return &c.inertia_torque;
    case 7: return &c.total_torque;
    case 8: return &c.friction_torque;
    case 18: return &c.reaction_torque;
    case 19: return &c.smoothed_torque;
    default: return nullptr;
    }
}

void copy_shaking(const ShakingTable& from, int bank, int axis, int harmonic,
                  platform::Table1<float>& to) {
    copy_shaking_slice(0, engine_angle_steps, bank, axis, harmonic, from, to);
}

void select_shaking_force() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    choose_shaking_component("Force", s.shaking_component);
    const int bank = m.flags.assembled == 1 ? 0 : 1;
    const int harmonic = platform::index_of(s.shaking_component) - 1;
    copy_shaking(m.engine_shaking_force, bank, 1, harmonic, m.engine_work_curves.x);
    copy_shaking(m.engine_shaking_force, bank, 2, harmonic, m.engine_work_curves.y);
    static const char* const words[] = {"Primary ", "Secondary ", "Total "};
    s.caption = words[harmonic] + s.label + " in " + m.config.unit_labels(9);
}

void select_pin_force() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    engine_choose_joint(s.joint_choice);
    const int joint = platform::index_of(s.joint_choice);
    for (int i = 0; i <= engine_angle_steps; ++i) {
        m.engine_work_curves.y(i) = m.engine_pin_forces.y(i, joint);
        m.engine_work_curves.x(i) = m.engine_pin_forces.x(i, joint);
    }
    s.caption = m.engine_joint_names(joint) + " " + s.caption;
}

void select_engine_harmonic(int choice) {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    const bool force = choice <= 14;
    choose_shaking_plane(force ? "Force" : "Moment", s.shaking_plane, s.axis_letter);
    const int harmonic = (choice == 13 || choice == 15) ? 0 : 1;
    copy_shaking(force ? m.engine_shaking_force : m.engine_shaking_moment, 0,
                 platform::index_of(s.shaking_plane), harmonic, m.engine_work_curves.y);
}

void select_shaking_moment() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    choose_shaking_component("Moment", s.shaking_component);
    const int harmonic = platform::index_of(s.shaking_component) - 1;
    copy_shaking(m.engine_shaking_moment, 0, 1, harmonic, m.engine_work_curves.x);
    copy_shaking(m.engine_shaking_moment, 0, 2, harmonic, m.engine_work_curves.y);
    const std::string& unit = m.config.unit_labels(17);
    if (harmonic == 2) {
        s.caption = "Total " + s.label + " in " + unit;
    } else {
        s.caption = std::string(harmonic == 0 ? "Primary" : "Secondary") +
                    s.label.substr(s.label.size() - 7) + " in " + unit;
    }
}

bool vector_choice(int choice) { return choice == 9 || choice == 10 || choice == 17; }

void print_to_chosen_destination() {
    EngineModule& m = em();
    mech::SharedSession& s = mech::session();
    mech::choose_table_step(m.selection.print_step);
    s.file_extension = "ENG";
    mech::open_print_destination(m.output_destination, m.file_name, "ENG", s.drive_name,
                                 s.subdirectory_name);
    if (s.disk_error_flag == 1) return;
    if (m.output_destination == 0) {
        engine_print_result_table();
        mech::wait_for_key();
    } else if (m.output_destination == 1) {
        mech::print_table_title(m.config.screen_mode);
        engine_print_result_table();
        write_line("\f");
    } else {
        engine_print_result_table();
    }
    mech::print_to_screen(m.output_destination);
}

// One table row is done: the page control, and the heading again on a new page.
template <class F>
void next_row(float& line_count, F&& heading) {
    float new_page = 0;
    mech::table_page_break(em().output_destination, line_count, new_page);
    if (new_page == 1) heading();
}

// The rows of a table: crank-angle steps 0 to 240 by the print step (a real, as
// the step question keeps fractions; a step below 1 counts as 1).
template <class F>
void for_each_printed_step(F&& row) {
    const float step = std::max(1.0f, em().selection.print_step);
    for (float i = 0; i <= engine_angle_steps; i += step) row(platform::index_of(i));
}

void start_heading() {
    const EngineModule& m = em();
    const std::string& mode = m.config.screen_mode;
    pc::cls();
    mech::print_output_heading(mech::session().program_name, m.user_name, m.design_number,
                               m.version, mode);
    if (mode != "C")
        mech::set_console_colours(mech::colours().sidebar_colour, mech::colours().background_colour);
}

}  // namespace

void copy_result_array(int first, int last, const platform::Table1<float>& source,
                       platform::Table1<float>& destination) {
    for (int i = first; i <= last; ++i) destination(i) = source(i);
}

void copy_shaking_slice(int first, int last, int bank, int axis, int harmonic,
                        const ShakingTable& source, platform::Table1<float>& destination) {
    for (int i = first; i <= last; ++i) destination(i) = source(i, bank, axis, harmonic);
}

namespace {
platform::Table1<float>& work_y() { return em().engine_work_curves.y; }
}  // namespace

void copy_total_torque_to_work() { copy_result_array(0, engine_angle_steps, em().curves.total_torque, work_y()); }
void copy_gas_torque_to_work() { copy_result_array(0, engine_angle_steps, em().curves.gas_torque, work_y()); }
void copy_gas_force_to_work() { copy_result_array(0, engine_angle_steps, em().curves.gas_force, work_y()); }
void copy_work_to_gas_torque() { copy_result_array(0, engine_angle_steps, work_y(), em().curves.gas_torque); }
void copy_work_to_gas_force() { copy_result_array(0, engine_angle_steps, work_y(), em().curves.gas_force); }

bool result_line_shown(int n, float assembled, float flywheel_done) {
    if ((n >= 1 && n <= 10) || n == 18 || n == 20) return true;
    if (n >= 11 && n <= 17) return assembled == 1;
    if (n == 19) return flywheel_done == 1;
    return false;
}

void engine_result_menu(float assembled, float flywheel_done, float& choice) {
    for (;;) {
        show_result_menu_lines(assembled, flywheel_done);
        pc::locate(22, 1);
        float value = 0;
        std::string answer;
        mech::input_choice_or_exit(value, answer);
        if (answer.empty() || value == 0) {
            choice = 0;
            return;
        }
        if (value == std::floor(value) && value >= 1 && value <= 20 &&
            result_line_shown(static_cast<int>(value), assembled, flywheel_done)) {
            choice = value;
            return;
        }
        mech::show_improper_response();
        pc::cls();
    }
}

void engine_select_result() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    const std::string& mode = m.config.screen_mode;
    const mech::ColourScheme& c = mech::colours();
    if (mode != "C") mech::set_console_colours(c.label_colour, c.background_colour);
    engine_result_menu(m.flags.assembled, m.flags.flywheel_done, s.choice);
    const int choice = platform::index_of(s.choice);
    if (choice == 0) return;
    s.label = m.engine_result_names(choice);
    s.caption = s.label + " in " + m.config.unit_labels(choice);
    s.axis_letter = "X";
    if (mode != "C") mech::set_console_colours(c.text_colour, c.background_colour);
    if (const platform::Table1<float>* curve = scalar_curve(choice)) {
        copy_result_array(0, engine_angle_steps, *curve, m.engine_work_curves.y);
        if ((choice >= 5 && choice <= 8) || choice >= 18) s.axis_letter = "Z";
        if (choice == 18) s.caption = s.label + " in " + m.config.unit_labels(18);
    } else if (choice == 9) {
        select_shaking_force();
    } else if (choice == 10) {
        select_pin_force();
    } else if (choice >= 13 && choice <= 16) {
        select_engine_harmonic(choice);
    } else if (choice == 17) {
        select_shaking_moment();
    } else if (choice == 20) {
        s.caption = s.label + " in " + m.config.unit_labels(1);
    } else if (choice == 12) {
        show_balance_condition();
    } else if (choice == 11) {
        s.axis_letter = "";
        show_power_charts();
    }
}

namespace {

// The sub-choice menus of the shaking results: the title at row 10, the items at
// column 20, the accepted value and the choice; an answer outside 1..item count
// becomes 1 and the menu comes again, without a message.
void choose_sub_item(const std::string& title, const std::vector<std::string>& items,
                     float& value) {
    const float high = static_cast<float>(items.size());
    for (;;) {
        pc::cls();
        pc::locate(10, 10);
        pc::println(title);
        for (const std::string& item : items) {
            pc::println();
            pc::tab(20);
            pc::println(item);
        }
        mech::accepts_number(value);
        float answer = 0, flag = 0;
        std::string text;
        mech::input_choice(answer, text);
        if (!text.empty()) value = answer;
        mech::check_range(value, 1, high, flag);
        if (flag == 0 && value == std::floor(value)) return;
        value = 1;
    }
}

}  // namespace

void choose_shaking_component(const std::string& name, float& shaking_component) {
    choose_sub_item("You may choose the total shaking " + name + " or its components",
                    {" 1 - Primary Shaking " + name, " 2 - Secondary Shaking " + name,
                     " 3 - Total Shaking " + name + " (primary + secondary)"},
                    shaking_component);
}

void choose_shaking_plane(const std::string& name, float& shaking_plane,
                          std::string& axis_letter) {
    choose_sub_item("You may choose the X or Y component of the shaking " + name,
                    {" 1 - XZ Plane Shaking " + name, " 2 - YZ Plane Shaking " + name},
                    shaking_plane);
    axis_letter = shaking_plane == 2 ? "Y" : "X";
}

void engine_choose_joint(float& joint_choice) {
    static const char* const lines[] = {
        " 1 - Instant Center  2 , 3    (Crankpin)", " 2 - Instant Center  3 , 4    (Wristpin)",
        " 3 - Sliding Joint   4 , 1    (Piston-Cylinder)",
        " 4 - Instant Center  2 , 1    (Main Bearing)"};
    for (;;) {
        pc::cls();
        pc::locate(6, 10);
        pc::println("Which JOINT do you want?");
        for (const char* line : lines) {
            pc::println();
            pc::spaces(12);
            pc::println(line);
        }
        pc::println();
        mech::accepts_number(joint_choice);
        float value = 0, flag = 0;
        std::string answer;
        mech::input_choice(value, answer);
        if (answer.empty()) return;
        mech::check_range(value, 1, 4, flag);
        if (flag == 0 && value == std::floor(value)) {
            joint_choice = value;
            return;
        }
        mech::show_improper_response();
    }
}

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
            print_to_chosen_destination();
        }
        mech::restore_text_colours(mode, c.text_colour, c.background_colour);
    }
}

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
    const char* picture = code == 7 ? "######.#" : code == 14 ? "############.##"
                                    : code == 16 ? "#############.#" : nullptr;
    if (!picture) return;
    write(platform::format_picture_number(picture, mech::round1(value)));
}

void engine_print_scalar_heading(float& line_count, const std::string& caption) {
    start_heading();
    write_zone();
    write_line("Crank Angle" + blanks(7) + caption);
    write_line();
    line_count = 3;
}

void engine_print_scalar_table() {
    EngineModule& m = em();
    const ResultSelection& s = m.selection;
    float line_count = 0;
    engine_print_scalar_heading(line_count, s.caption);
    for_each_printed_step([&](int i) {
        line_count += 1;
        write_zone();
        write(number_text(m.curves.crank_angle(i)));
        engine_print_table_value(16, m.engine_work_curves.y(i));
        end_line();
        next_row(line_count, [&] { engine_print_scalar_heading(line_count, s.caption); });
    });
    write_line();
    write_line(blanks(12) + "Engine  " + m.version + "      Max = " +
               number_text(mech::round1(s.max_y)) + "    Average = " +
               number_text(mech::round1(s.mean_y)));
    write_line();
}

void engine_print_vector_heading(const std::string& caption) {
    start_heading();
    write_line(blanks(10) + "Engine " + em().version + blanks(8) + caption);
    write_line();
    write_zone();
    write_line("Crank Angle     Magnitude" + blanks(10) + "Angle");
    write_line();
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
        if (!(magnitude > 0.999f)) angle = 0;
        write_zone();
        engine_print_table_value(7, m.curves.crank_angle(i));
        engine_print_table_value(16, magnitude);
        engine_print_table_value(16, angle);
        end_line();
        next_row(line_count, [&] { engine_print_vector_heading(s.caption); });
    });
    write_line();
    write_line(blanks(10) + "Max X = " + number_text(mech::round1(s.max_x)) + "  Avg X = " +
               number_text(mech::round1(s.mean_x)) + "  Max Y = " +
               number_text(mech::round1(s.max_y)) + "  Avg Y = " +
               number_text(mech::round1(s.mean_y)));
    const int choice = platform::index_of(s.choice);
    if ((choice == 9 || choice == 17) && m.flags.balanced == 1)
        write_line(blanks(10) + "Balanced with " + number_text(d.counterweight_mass) +
                   " mass at" + number_text(d.counterweight_radius) + " radius and " +
                   number_text(d.counterweight_angle) + " degrees");
}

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
                     float& overall_max, float& max_x, float& max_y, float& mean_x,
                     float& mean_y) {
    array_max_and_mean(x, last, max_x, mean_x);
    array_max_and_mean(y, last, max_y, mean_y);
    overall_max = std::max(max_x, max_y);
}

void work_xy_max_and_mean() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    xy_max_and_mean(m.engine_work_curves.x, m.engine_work_curves.y, engine_angle_steps,
                    s.max_all, s.max_x, s.max_y, s.mean_x, s.mean_y);
}

void work_y_max_and_mean() {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    array_max_and_mean(m.engine_work_curves.y, engine_angle_steps, s.max_y, s.mean_y);
    s.max_all = s.max_y;
}

}  // namespace engine
