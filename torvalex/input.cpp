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

// Brings a new design into the program from the keyboard, a file or a built-in example, and then
// does the follow-up common to all three. The menu function picks the source; the typed dialog
// runs its screens in a fixed order, writing each answer straight into the shared design, while
// the file and example routes fill that same design through their own loaders. A typed or read
// design marks the results as not valid, whereas an example is calculated at once. Grashof
// classification, the flywheel flag and the listing come last, when the design is complete.
const std::string& label(int i) { return tv().config.unit_labels(i); }

// The value prompt of an angle kept in radians and asked in degrees (one decimal shown).
void ask_angle(float& radians, const std::string& question) {
    // The rounded degrees serve the prompt alone; the answer is taken into the radians themselves
    // with degrees_per_radian as the factor, so showing 45.96 as 46 does not alter the stored
    // angle.
    const float shown = mech::round1(static_cast<float>(radians * degrees_per_radian));
    mech::take_number_answer(mech::ask_value_answer(question, shown, {.unit = label(1)}), radians,
                             degrees_per_radian);
}

// A yes/no question on a cleared screen; anything but "N" is yes.
bool ask_yes(const std::string& question) {
    pc::cls();
    pc::locate(12, 5);
    // Upper-casing makes "n" and "N" the same; an empty answer counts as yes, matching the <y> in
    // the questions.
    return mech::upper_case(pc::input_text(question)) != "N";
}

void enter_lengths_and_coupler_point() {
    DynamicsDesign& d = tv().design;
    pc::cls();
    pc::spaces(20);
    pc::println("Enter Link Lengths in " + label(6));
    mech::ask_value("Crank ", d.l2, {.indent = 20, .unit = label(6)});
    mech::ask_value("Coupler ", d.l3, {.indent = 20, .unit = label(6)});
    mech::ask_value("Rocker ", d.l4, {.indent = 20, .unit = label(6)});
    mech::ask_value("Ground Link ", d.l1, {.indent = 20, .unit = label(6)});

    pc::cls();
    pc::locate(8);
    pc::println();
    pc::spaces(20);
    pc::println("Distance From I2,3 to Coupler Point");
    std::string answer = mech::ask_value_answer("Coupler Point Distance  ", d.coupler_distance,
                                                {.indent = 20, .unit = label(6)});
    // The text is replaced only when a number was taken from the answer, so text and value do not
    // drift apart.
    if (mech::take_number_answer(answer, d.coupler_distance)) d.coupler_distance_text = answer;
    const float degrees = mech::round1(static_cast<float>(d.coupler_angle * degrees_per_radian));
    // Set before the question, so that without a new number the text still describes the current
    // angle: 0.8029 radians becomes 46. A number that is typed then replaces it exactly as
    // entered.
    d.coupler_angle_text = platform::format_free_number(degrees);
    answer = mech::ask_value_answer("Angle Coupler Point makes with Link 3  ", degrees,
                                    {.indent = 20, .unit = label(1)});
    if (mech::take_number_answer(answer, d.coupler_angle, degrees_per_radian))
        d.coupler_angle_text = answer;
    // Done after the last question because it takes all four lengths and the coupler distance
    // together; dynamics_link_lengths would otherwise still describe the former linkage.
    mech::store_link_lengths(d.l2, d.l3, d.l4, d.l1, d.coupler_distance, d.dynamics_link_lengths);
}

void enter_centres_of_gravity() {
    DynamicsDesign& d = tv().design;
    // Rows are link numbers; column 0 is the vector's length and column 1 its angle, kept in
    // radians and asked in degrees through ask_angle.
    auto& cg = d.link_cg_vectors;
    pc::cls();
    pc::locate(4);
    pc::println();
    pc::println("You must provide locations of centers of gravity of links");
    pc::println();
    pc::println("Distance from Instant Center I1,2 to CG of link 2 (crank)");
    mech::ask_value("CG Position Vector Length  ", cg(2, 0), {.unit = label(6)});
    ask_angle(cg(2, 1), "Angle CG position vector makes with Link 2  ");
    pc::cls();
    pc::println();
    pc::println("Distance from Instant Center I2,3 to CG of Link 3 (coupler)");
    mech::ask_value("CG Position Vector Length ", cg(3, 0), {.unit = label(6)});
    ask_angle(cg(3, 1), "Angle CG position vector makes with Link 3  ");
    pc::cls();
    pc::println("Distance from Instant Center I4,1 to CG of Link 4 (rocker)");
    mech::ask_value("CG Position Vector Length ", cg(4, 0), {.unit = label(6)});
    ask_angle(cg(4, 1), "Angle CG position vector makes with Link 4  ");
    // Leaves a blank screen for enter_masses_and_inertias, which starts printing without clearing
    // it.
    pc::cls();
}

void enter_masses_and_inertias() {
    DynamicsDesign& d = tv().design;
    pc::println("Must provide Masses of links in PROPER MASS UNITS for LENGTH in " + label(6));
    pc::println();
    mech::ask_value("Crank Mass ", d.link_masses(2), {.unit = label(12)});
    mech::ask_value("Coupler Mass ", d.link_masses(3), {.unit = label(12)});
    mech::ask_value("Rocker Mass ", d.link_masses(4), {.unit = label(12)});
    pc::cls();
    pc::println();
    pc::println("Must provide Mass Moment of Inertia of links in proper units ");
    pc::println();
    mech::ask_value("Crank Mass Moment of Inertia ", d.link_inertias(2), {.unit = label(13)});
    mech::ask_value("Coupler Mass Moment of Inertia ", d.link_inertias(3), {.unit = label(13)});
    mech::ask_value("Rocker Mass Moment of Inertia ", d.link_inertias(4), {.unit = label(13)});
}

void enter_friction() {
    DynamicsDesign& d = tv().design;
    if (!ask_yes("Do you have any Friction Force at Coupler Pt on Link 3?  <y>/n ")) {
        // A "no" has to clear the force, since an earlier design or example may have left one
        // here.
        d.coupler_friction_force = 0;
        return;
    }
    pc::cls();
    pc::locate(10);
    mech::ask_value(" Enter magnitude of frictional force at coupler pt. on link 3 ",
                    d.coupler_friction_force,
                    {.unit = label(10), .caption = "Friction Force on Link 3 = "});
}

// The questions of one link's loads; link 3 and link 4 differ in a few words.
struct LoadQuestions {
    // Goes into the prompts as text and to store_load_components as the number of the link the
    // load belongs to.
    int link;
    const char* force;
    const char* angle;
    const char* torque;
};

void enter_loads(ExternalLoad& load, const LoadQuestions& q) {
    DynamicsDesign& d = tv().design;
    const std::string n = std::to_string(q.link);
    if (!ask_yes("Do you have any external Forces or Torques on Link " + n + "?  <y>/n ")) {
        // Only the force, its angle and the torque are cleared; arm and arm_angle keep their
        // values and are offered again if a load is entered later.
        load.force = load.force_angle = load.torque = 0;
    } else {
        show_external_force_help();
        pc::cls();
        pc::locate(10);
        mech::ask_value(q.force, load.force,
                        {.unit = label(10), .caption = "External Force on Link " + n + " = "});
        // Asked through ask_value without the degrees_per_radian factor that ask_angle supplies,
        // so do not treat this angle, or arm_angle below, as handled like the CG angles.
        mech::ask_value(q.angle, load.force_angle,
                        {.unit = label(1), .caption = "Angle of Force on Link " + n + " = "});
        pc::cls();
        pc::locate(8);
        pc::println();
        mech::ask_value(
            " Enter Location of Force on link " + n + " ", load.arm,
            {.unit = label(6),
             .caption = "Position Vector Magnitude - CG to Force on Link " + n + " = "});
        mech::ask_value(" Enter Angle of Force Position Vector on link " + n + " ", load.arm_angle,
                        {.unit = label(1),
                         .caption = "Position Vector Angle - CG to Force on Link " + n + " = "});
        pc::println();
        mech::ask_value(q.torque, load.torque,
                        {.unit = label(9), .caption = "External Torque on Link " + n + " = "});
    }
    // Stands outside the branches so that a load just set to zero is passed on in the same way as
    // one just entered.
    store_load_components(d, load, q.link);
}

// Input item 2: the file dialog, the open and the reader. True when a design
// was read (the menu then goes on as after any new design).
bool read_design_from_file() {
    DynamicsModule& m = tv();
    platform::Channels& channels = platform::machine().channels;
    // When no file was opened the function leaves here, before the reader runs and before the
    // results are marked as not valid.
    if (!mech::open_design_file_to_read(main_trap(), "IP4", m.file_name, m.file_path,
                                        mech::CloseBeforeRead::InputChannel))
        return false;
    // Filled in by the reader through a reference; zero afterwards means the design was read.
    float design_read_failed = 0;
    dynamics_read_design_file(design_read_failed);
    // Reached whether or not the read succeeded, so a failed read also closes channel 2; the close
    // runs under the main module's trap.
    main_trap().run([&] { channels.close(2); });
    pc::println();
    pc::println("You will now have to recalculate - use item #3 on main menu");
    mech::press_any_key();
    // Cleared after a failed read too, so old results are not taken as belonging to whatever the
    // design now holds.
    m.results_valid_flag = 0;
    mech::print_to_screen(m.output_destination);
    return design_read_failed == 0;
}

// The printed numbers are the item numbers: they must agree with the limit 7 in choose_input_item,
// the cases of load_example and the tests in dynamics_input_menu.
const char* const menu_lines[] = {
    " 1 - TYPE linkage data from KEYBOARD",        " 2 - READ linkage data from DISKFILE",
    " 3 - Create GRASHOF   test linkage",          " 4 - Create HOEKENS   straight line linkage",
    " 5 - Create ROBERTS   straight line linkage", " 6 - Create WATTS     straight line linkage",
    " 7 - Create CHEBYCHEV straight line linkage",
};

// The menu; 0 for an empty answer.
int choose_input_item() {
    // A negative choice becomes 0 and a positive one is returned; a choice of 0 shows the menu
    // again.
    for (;;) {
        mech::show_input_method_menu(2, 2, 6, menu_lines);
        const int item = mech::choose_numbered_item(7);
        if (item < 0) return 0;
        if (item > 0) return item;
    }
}

void load_example(int item) {
    // Items 1 and 2 are dealt with by the caller; a number without a case would load nothing, and
    // the caller would go on with the design as it stood.
    switch (item) {
        case 3: dynamics_load_example_testlink(); break;
        case 4: dynamics_load_example_hoeckens(); break;
        case 5: dynamics_load_example_roberts(); break;
        case 6: dynamics_load_example_watts(); break;
        case 7: dynamics_load_example_chebyshev(); break;
    }
}

}  // namespace

// Shown by enter_loads before the questions for each loaded link, because the two angles use
// different frames: the force angle is global, while the angle of its position vector turns with
// the link.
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

// The order matters on the screen as well: the CG dialog clears it for the masses. The questions
// offer the design's current values, so an existing design can be edited this way.
void dynamics_enter_design_data() {
    DynamicsDesign& d = tv().design;
    enter_lengths_and_coupler_point();
    enter_centres_of_gravity();
    enter_masses_and_inertias();
    enter_friction();
    enter_loads(d.load3,
                {3, " Enter any External Force load on link 3 ", " Enter Angle of Force on link 3 ",
                 " Enter External Torque load on link 3 "});
    enter_loads(d.load4, {4, " Enter External Force load on link 4 ",
                          " Enter External Force Angle on link 4 ",
                          " Enter any External Torque load on link 4 "});
}

void dynamics_input_menu() {
    DynamicsModule& m = tv();
    DynamicsDesign& d = m.design;
    const int item = choose_input_item();
    // An empty answer leaves the design, its number and the results untouched.
    if (item == 0) return;
    if (item == 1) {
        dynamics_enter_design_data();
        m.results_valid_flag = 0;
    } else if (item == 2) {
        // Without a design from the file, the classification, the flywheel flag and the listing
        // are all skipped.
        if (!read_design_from_file()) return;
    } else {
        load_example(item);
        // Set after the example is loaded and before the rerun, so the calculation starts with
        // both the new linkage and this mode.
        d.calculation_mode = 3;
        dynamics_rerun_calculation();
    }
    // Runs for all three sources, so the flag is worked out from the lengths even where an example
    // brought its own.
    mech::classify_grashof(d.l2, d.l3, d.l4, d.l1, d.coupler_distance, d.dynamics_link_lengths,
                           d.grashof_flag);
    // A typed or example design counts as a new one, so number 4 becomes 5; after a file read the
    // number is not advanced.
    if (item != 2)
        m.identity.design_number =
            static_cast<float>(static_cast<double>(m.identity.design_number) + 1);
    // The flywheel work done so far belonged to the previous design. The listing follows last,
    // when the number and the Grashof flag are up to date.
    m.flywheel_done_flag = 0;
    dynamics_show_design_data();
}

}  // namespace torvalex
