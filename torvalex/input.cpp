// INPUT of the dynamics analyser: the input menu, the keyboard dialog of the
// whole design (link lengths, coupler point, CG vectors, masses and inertias,
// then the friction force and the external loads of links 3 and 4), the reading
// of a design file, and the follow-up of every new design (Grashof report,
// design number, data listing).
#include "torvalex/input.h"

#include "common/design_file_io.h"
#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/geometry.h"
#include "linkage/input_menu.h"
#include "platform/console.h"
#include "torvalex/calculate.h"
#include "torvalex/design.h"
#include "torvalex/design_file.h"
#include "torvalex/error_trap.h"
#include "torvalex/examples.h"
#include "torvalex/menu_items.h"

namespace torvalex {

namespace {

using mech::degrees_per_radian;

const std::string& label(int i) { return tv().config.unit_labels(i); }

// A value prompt whose answer, when there is one, sets the value.
void ask_number(const std::string& caption, float& value, const std::string& unit,
                const std::string& question, int indent = 0) {
    const std::string answer = ask_design_value(caption, value, unit, question, indent);
    if (!answer.empty()) value = static_cast<float>(platform::text_to_number(answer));
}

// The same for an angle kept in radians and asked in degrees (one decimal shown).
void ask_angle(const std::string& caption, float& radians, const std::string& question) {
    const float shown = mech::round1(static_cast<float>(radians * degrees_per_radian));
    const std::string answer = ask_design_value(caption, shown, label(1), question);
    if (!answer.empty())
        radians = static_cast<float>(platform::text_to_number(answer) / degrees_per_radian);
}

// A yes/no question on a cleared screen; anything but "N" is yes.
bool ask_yes(const std::string& question) {
    pc::cls();
    pc::locate(12, 5);
    return mech::upper_case(pc::input_text(question)) != "N";
}

void enter_lengths_and_coupler_point() {
    DynamicsDesign& d = tv().design;
    pc::cls();
    pc::spaces(20);
    pc::println("Enter Link Lengths in " + label(6));
    ask_number("", d.l2, label(6), "Crank ", 20);
    ask_number("", d.l3, label(6), "Coupler ", 20);
    ask_number("", d.l4, label(6), "Rocker ", 20);
    ask_number("", d.l1, label(6), "Ground Link ", 20);

    pc::cls();
    pc::locate(8);
    pc::println();
    pc::spaces(20);
    pc::println("Distance From I2,3 to Coupler Point");
    std::string answer =
        ask_design_value("", d.coupler_distance, label(6), "Coupler Point Distance  ", 20);
    if (!answer.empty()) {
        d.coupler_distance_text = answer;
        d.coupler_distance = static_cast<float>(platform::text_to_number(answer));
    }
    const float degrees = mech::round1(static_cast<float>(d.coupler_angle * degrees_per_radian));
    d.coupler_angle_text = platform::format_free_number(degrees);
    answer = ask_design_value("", degrees, label(1), "Angle Coupler Point makes with Link 3  ", 20);
    if (!answer.empty()) {
        d.coupler_angle_text = answer;
        d.coupler_angle = static_cast<float>(platform::text_to_number(answer) / degrees_per_radian);
    }
    mech::store_link_lengths(d.l2, d.l3, d.l4, d.l1, d.coupler_distance, d.dynamics_link_lengths);
}

void enter_centres_of_gravity() {
    DynamicsDesign& d = tv().design;
    auto& cg = d.link_cg_vectors;
    pc::cls();
    pc::locate(4);
    pc::println();
    pc::println("You must provide locations of centers of gravity of links");
    pc::println();
    pc::println("Distance from Instant Center I1,2 to CG of link 2 (crank)");
    ask_number("", cg(2, 0), label(6), "CG Position Vector Length  ");
    ask_angle("", cg(2, 1), "Angle CG position vector makes with Link 2  ");
    pc::cls();
    pc::println();
    pc::println("Distance from Instant Center I2,3 to CG of Link 3 (coupler)");
    ask_number("", cg(3, 0), label(6), "CG Position Vector Length ");
    ask_angle("", cg(3, 1), "Angle CG position vector makes with Link 3  ");
    pc::cls();
    pc::println("Distance from Instant Center I4,1 to CG of Link 4 (rocker)");
    ask_number("", cg(4, 0), label(6), "CG Position Vector Length ");
    ask_angle("", cg(4, 1), "Angle CG position vector makes with Link 4  ");
    pc::cls();
}

void enter_masses_and_inertias() {
    DynamicsDesign& d = tv().design;
    pc::println("Must provide Masses of links in PROPER MASS UNITS for LENGTH in " + label(6));
    pc::println();
    ask_number("", d.link_masses(2), label(12), "Crank Mass ");
    ask_number("", d.link_masses(3), label(12), "Coupler Mass ");
    ask_number("", d.link_masses(4), label(12), "Rocker Mass ");
    pc::cls();
    pc::println();
    pc::println("Must provide Mass Moment of Inertia of links in proper units ");
    pc::println();
    ask_number("", d.link_inertias(2), label(13), "Crank Mass Moment of Inertia ");
    ask_number("", d.link_inertias(3), label(13), "Coupler Mass Moment of Inertia ");
    ask_number("", d.link_inertias(4), label(13), "Rocker Mass Moment of Inertia ");
}

void enter_friction() {
    DynamicsDesign& d = tv().design;
    if (!ask_yes("Do you have any Friction Force at Coupler Pt on Link 3?  <y>/n ")) {
        d.coupler_friction_force = 0;
        return;
    }
    pc::cls();
    pc::locate(10);
    ask_number("Friction Force on Link 3 = ", d.coupler_friction_force, label(10),
               " Enter magnitude of frictional force at coupler pt. on link 3 ");
}

// The questions of one link's loads; link 3 and link 4 differ in a few words.
struct LoadQuestions {
    int link;
    const char* force;
    const char* angle;
    const char* torque;
};

void enter_loads(ExternalLoad& load, const LoadQuestions& q) {
    DynamicsDesign& d = tv().design;
    const std::string n = std::to_string(q.link);
    if (!ask_yes("Do you have any external Forces or Torques on Link " + n + "?  <y>/n ")) {
        load.force = load.force_angle = load.torque = 0;
    } else {
        show_external_force_help();
        pc::cls();
        pc::locate(10);
        ask_number("External Force on Link " + n + " = ", load.force, label(10), q.force);
        ask_number("Angle of Force on Link " + n + " = ", load.force_angle, label(1), q.angle);
        pc::cls();
        pc::locate(8);
        pc::println();
        ask_number("Position Vector Magnitude - CG to Force on Link " + n + " = ", load.arm,
                   label(6), " Enter Location of Force on link " + n + " ");
        ask_number("Position Vector Angle - CG to Force on Link " + n + " = ", load.arm_angle,
                   label(1), " Enter Angle of Force Position Vector on link " + n + " ");
        pc::println();
        ask_number("External Torque on Link " + n + " = ", load.torque, label(9), q.torque);
    }
    store_load_components(d, load, q.link);
}

// Input item 2: the file dialog, the open and the reader. True when a design
// was read (the menu then goes on as after any new design).
bool read_design_from_file() {
    DynamicsModule& m = tv();
    platform::Channels& channels = platform::machine().channels;
    if (!mech::open_design_file_to_read(main_trap(), "IP4", m.file_name, m.file_path,
                                        mech::CloseBeforeRead::InputChannel))
        return false;
    float design_read_failed = 0;
    dynamics_read_design_file(design_read_failed);
    main_trap().run([&] { channels.close(2); });
    pc::println();
    pc::println("You will now have to recalculate - use item #3 on main menu");
    mech::press_any_key();
    m.results_valid_flag = 0;
    mech::print_to_screen(m.output_destination);
    return design_read_failed == 0;
}

const char* const menu_lines[] = {
    " 1 - TYPE linkage data from KEYBOARD",
    " 2 - READ linkage data from DISKFILE",
    " 3 - Create GRASHOF   test linkage",
    " 4 - Create HOEKENS   straight line linkage",
    " 5 - Create ROBERTS   straight line linkage",
    " 6 - Create WATTS     straight line linkage",
    " 7 - Create CHEBYCHEV straight line linkage",
};

// The menu; 0 for an empty answer.
int choose_input_item() {
    for (;;) {
        mech::show_input_method_menu(2, 2, 6, menu_lines);
        const int item = mech::choose_numbered_item(7);
        if (item < 0) return 0;
        if (item > 0) return item;
    }
}

void load_example(int item) {
    switch (item) {
        case 3: dynamics_load_example_testlink(); break;
        case 4: dynamics_load_example_hoeckens(); break;
        case 5: dynamics_load_example_roberts(); break;
        case 6: dynamics_load_example_watts(); break;
        case 7: dynamics_load_example_chebyshev(); break;
    }
}

}  // namespace

std::string ask_design_value(const std::string& caption, float shown, const std::string& unit,
                             const std::string& question, int indent) {
    mech::prompt_return_accepts();
    pc::print(caption);
    pc::print_number(shown);
    pc::println("  " + unit);
    pc::println();
    pc::spaces(indent);
    return pc::input_text(question);
}

void show_external_force_help() {
    static const char* const lines[] = {
        "",
        "    You must resolve the link's EXTERNAL FORCE system to a  ",
        " single force acting at some point with respect to EACH LINK's CG.",
        " That force will be considered to be constant and non-rotating",
        " at a FIXED ANGLE with respect to the GLOBAL COORDINATE SYSTEM",
        "",
        "    You must also define the POSITION VECTOR (Mag and Angle) from ",
        " the link CG to the point of application of the force on that link. ",
        " Note that this angle is referenced to the link's embedded, rotating ",
        " LOCAL coordinate system whose X axis lies along its line of centers",
        "",
        "    There may also be an EXTERNAL TORQUE on the link, independent of ",
        " the external forces",
    };
    for (const char* line : lines) pc::println(line);
    mech::press_any_key();
}

void dynamics_enter_design_data() {
    DynamicsDesign& d = tv().design;
    enter_lengths_and_coupler_point();
    enter_centres_of_gravity();
    enter_masses_and_inertias();
    enter_friction();
    enter_loads(d.load3, {3, " Enter any External Force load on link 3 ",
                          " Enter Angle of Force on link 3 ",
                          " Enter External Torque load on link 3 "});
    enter_loads(d.load4, {4, " Enter External Force load on link 4 ",
                          " Enter External Force Angle on link 4 ",
                          " Enter any External Torque load on link 4 "});
}

void dynamics_input_menu() {
    DynamicsModule& m = tv();
    DynamicsDesign& d = m.design;
    const int item = choose_input_item();
    if (item == 0) return;
    if (item == 1) {
        dynamics_enter_design_data();
        m.results_valid_flag = 0;
    } else if (item == 2) {
        if (!read_design_from_file()) return;
    } else {
        load_example(item);
        d.calculation_mode = 3;
        dynamics_rerun_calculation();
    }
    mech::classify_grashof(d.l2, d.l3, d.l4, d.l1, d.coupler_distance, d.dynamics_link_lengths,
                           d.grashof_flag);
    if (item != 2)
        m.identity.design_number =
            static_cast<float>(static_cast<double>(m.identity.design_number) + 1);
    m.flywheel_done_flag = 0;
    dynamics_show_design_data();
}

}  // namespace torvalex
