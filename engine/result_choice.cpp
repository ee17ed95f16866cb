// The result menu of twenty results that PRINT and PLOT share, the selection of a
// result into the work curves with its label, caption and axis letter, the
// shaking and joint sub-menus, and the copies between result arrays and the work
// curves. Called by the print and plot menus, ASSEMBLE and FLYWHEEL.
#include "engine/result_choice.h"

#include <cmath>
#include <vector>

#include "common/numeric.h"
#include "common/prompts.h"
#include "engine/balance_report.h"
#include "engine/design.h"
#include "engine/power_charts.h"
#include "platform/console.h"

namespace engine {

namespace {

const char* const left_lines[] = {" 1 -  Piston Position",     " 2 -  Piston Velocity",
                                  " 3 -  Piston Acceleration", " 4 -  Gas Force",
                                  " 5 -  Gas Torque",          " 6 -  Inertia Torque",
                                  " 7 -  Total Torque",        " 8 -  Friction Torque",
                                  " 9 -  Shaking Force",       "10 -  Pin Forces"};
const char* const assembled_lines[] = {" 11 -  Power Chart",
                                       " 12 -  Balance Condition",
                                       " 13 -  Primary Shaking Force",
                                       " 14 -  Secondary Shaking Force",
                                       " 15 -  Primary Shaking Moment",
                                       " 16 -  Secondary Shaking Moment",
                                       " 17 -  Complete Shaking Moment"};

// Results 1 to 10 stand at rows 3 to 21 in the left column, 11 to 17 at rows 3 to 15 on the right,
// and 18, 19 and 20 at rows 17, 19 and 21. The tests for the optional lines must agree with
// result_line_shown, which decides the numbers accepted.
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

// Gives the curve itself, not a copy, or nullptr for results that need a sub-choice, have a
// display of their own or have no curve; engine_select_result uses the null to go on to its other
// cases.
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
    // Bank 0 is read once the cylinders are assembled, bank 1 before that. The component 1 to 3
    // becomes harmonic 0 to 2, so a choice of 3 takes the total.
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
    // The caption already holds the name and unit from engine_select_result, so the joint goes in
    // front: joint 1 gives "CrankPin Force in" and the unit.
    s.caption = m.engine_joint_names(joint) + " " + s.caption;
}

void select_engine_harmonic(int choice) {
    EngineModule& m = em();
    ResultSelection& s = m.selection;
    // Results 13 and 14 are forces, 15 and 16 moments; within each pair the first is primary
    // (harmonic 0), the second secondary (1). Result 16 with plane 2 copies the secondary moment
    // of axis 2 into the Y work curve. The X curve is not written, so it must not be read for
    // these results.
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
    // Bank 0 is taken without a test, as the menu offers result 17 only after assembly.
    copy_shaking(m.engine_shaking_moment, 0, 1, harmonic, m.engine_work_curves.x);
    copy_shaking(m.engine_shaking_moment, 0, 2, harmonic, m.engine_work_curves.y);
    const std::string& unit = m.config.unit_labels(17);
    if (harmonic == 2) {
        s.caption = "Total " + s.label + " in " + unit;
    } else {
        // The last seven characters of "Shaking Moment" are " Moment", so harmonic 0 reads
        // "Primary Moment in" and the unit. A label shorter than seven characters would make
        // substr throw.
        s.caption = std::string(harmonic == 0 ? "Primary" : "Secondary") +
                    s.label.substr(s.label.size() - 7) + " in " + unit;
    }
}


}  // namespace

// Both ends are included, so both tables must reach index last; a last below first copies nothing.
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

void copy_total_torque_to_work() {
    copy_result_array(0, engine_angle_steps, em().curves.total_torque, work_y());
}
void copy_gas_torque_to_work() {
    copy_result_array(0, engine_angle_steps, em().curves.gas_torque, work_y());
}
void copy_gas_force_to_work() {
    copy_result_array(0, engine_angle_steps, em().curves.gas_force, work_y());
}
// Overwrites the calculated curve, so the Y work curve must hold gas torque when this is called;
// selecting another result in between can replace its contents.
void copy_work_to_gas_torque() {
    copy_result_array(0, engine_angle_steps, work_y(), em().curves.gas_torque);
}
void copy_work_to_gas_force() {
    copy_result_array(0, engine_angle_steps, work_y(), em().curves.gas_force);
}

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
        // A number whose line is hidden is refused, such as 13 before assembly or 19 before the
        // flywheel is done. A negative return leaves with choice 0, and 0 clears the screen and
        // asks again.
        const int item = mech::choose_numbered_item(
            20, {.refuse_fraction = true, .zero_leaves = true, .valid = [&](int n) {
                     return result_line_shown(n, assembled, flywheel_done);
                 }});
        if (item < 0) {
            choice = 0;
            return;
        }
        if (item > 0) {
            choice = static_cast<float>(item);
            return;
        }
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
    if (mode != "C") mech::set_console_colours(c.text_colour, c.background_colour);
    const int choice = platform::index_of(s.choice);
    // Leaving returns before the label and caption are touched, so they still describe the result
    // chosen last.
    if (choice == 0) return;
    s.label = m.engine_result_names(choice);
    // The label, caption and axis set here are defaults; the cases below overwrite what differs,
    // and select_pin_force builds on this caption, so this must come first.
    s.caption = s.label + " in " + m.config.unit_labels(choice);
    s.axis_letter = "X";
    if (const platform::Table1<float>* curve = scalar_curve(choice)) {
        copy_result_array(0, engine_angle_steps, *curve, m.engine_work_curves.y);
        // Torque results act about the Z axis; the others here keep X. The test for 18 and above
        // means 18 and 19 only, because scalar_curve has no curve for 20.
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
// column 20 (the plane menu with an empty line after them), the accepted value and
// the choice; an answer outside 1..item count becomes 1 and the menu comes again,
// without a message.
void choose_sub_item(const std::string& title, const std::vector<std::string>& items,
                     bool empty_line_after_items, float& value) {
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
        if (empty_line_after_items) pc::println();
        mech::accepts_number(value);
        float answer = 0, flag = 0;
        std::string text;
        mech::input_choice(answer, text);
        // An empty answer keeps the value already held, which makes it the default, but the value
        // is still checked. With three items an answer of 4 or 2.5 sets the value to 1 and shows
        // the menu again, and an empty answer then takes 1.
        if (!text.empty()) value = answer;
        mech::check_range(value, 1, high, flag);
        if (flag == 0 && value == std::floor(value)) return;
        value = 1;
    }
}

}  // namespace

// The parameter carries the last choice in and the new one out, so it is offered again next time.
// On return it is a whole number from 1 to 3, which the callers rely on when they subtract 1 to
// index by harmonic.
void choose_shaking_component(const std::string& name, float& shaking_component) {
    choose_sub_item("You may choose the total shaking " + name + " or its components",
                    {" 1 - Primary Shaking " + name, " 2 - Secondary Shaking " + name,
                     " 3 - Total Shaking " + name + " (primary + secondary)"},
                    false, shaking_component);
}

void choose_shaking_plane(const std::string& name, float& shaking_plane, std::string& axis_letter) {
    choose_sub_item("You may choose the X or Y component of the shaking " + name,
                    {" 1 - XZ Plane Shaking " + name, " 2 - YZ Plane Shaking " + name}, true,
                    shaking_plane);
    axis_letter = shaking_plane == 2 ? "Y" : "X";
}

void engine_choose_joint(float& joint_choice) {
    static const char* const lines[] = {" 1 - Instant Center  2 , 3    (Crankpin)",
                                        " 2 - Instant Center  3 , 4    (Wristpin)",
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
        // An empty answer keeps the current joint without a check, so joint_choice must come in as
        // 1 to 4; the start value is 1.
        if (answer.empty()) return;
        mech::check_range(value, 1, 4, flag);
        if (flag == 0 && value == std::floor(value)) {
            // Stored only after the check, so unlike in choose_sub_item a refused answer leaves
            // the earlier joint as the default and brings a message.
            joint_choice = value;
            return;
        }
        mech::show_improper_response();
    }
}
}  // namespace engine
