// The engine analyser's start-up in its fixed order and the main menu loop with
// its order-of-work checks and quit prompt. Entered from main.cpp.
#include "engine/shell.h"

#include <cstdlib>

#include "common/config.h"
#include "common/error_trap.h"
#include "common/help.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "common/start_up.h"
#include "engine/assemble.h"
#include "engine/balance.h"
#include "engine/calculate.h"
#include "engine/derived_data.h"
#include "engine/design.h"
#include "engine/design_listing.h"
#include "engine/error_trap.h"
#include "engine/examples.h"
#include "engine/flywheel.h"
#include "engine/input.h"
#include "engine/plot.h"
#include "engine/print.h"
#include "engine/units.h"
#include "platform/console.h"
#include "platform/devices.h"

namespace engine {

namespace {

constexpr int unit_label_count = 20;

bool colour_screen_mode() { return em().config.screen_mode != "C"; }

void set_colours(float foreground) {
    // In mode C nothing is set, so callers need not test the screen mode themselves.
    if (colour_screen_mode())
        mech::set_console_colours(foreground, mech::colours().background_colour);
}

void show_title() {
    EngineModule& m = em();
    mech::session().program_name = "ENGINE";
    m.version = "5.2.2";
    m.version_date = "3/5/94";
    m.revision = "21";
    pc::cls();
    pc::println("ENGINE - A program for Mechanical Dynamic Analysis of IC Engines & Compressors");
    mech::wait_for_key();
}

void read_configuration() {
    EngineModule& m = em();
    mech::ProgramConfig& cfg = m.config;
    mech::read_config_file(mech::session().program_name, cfg, unit_label_count);
    // The default colours follow from the monitor type just read, so the file must be read first.
    mech::set_default_colours(cfg.monitor_type);
}

void install_traps() {
    install_engine_error_trap();
    mech::install_graph_error_trap();
    mech::install_error_trap();
    install_engine_sub_error_trap();
}

void show_title_screen() {
    const EngineModule& m = em();
    pc::cls();
    pc::locate(6, 24);
    pc::print("Program ENGINE Designer ");
    pc::locate(10, 24);
    pc::println("Version " + m.version + "  Rev " + m.revision + " " + m.version_date);
    pc::println();
    pc::println();
    pc::println();
}

void ask_design_number() {
    EngineModule& m = em();
    pc::println();
    pc::println();
    pc::tab(16);
    const double answer = pc::input_number("Please Enter a DESIGN NUMBER for this design  ");
    // The number before the answer is stored: 5 gives design number 4. The subtraction goes to the
    // main trap as a function instead of being worked out beforehand.
    main_trap().assign(m.design_number, [&] { return answer - 1; });
}

void display_and_save() {
    EngineModule& m = em();
    if (!mech::open_design_display(m.output_destination, m.file_name, "DAT")) return;
    engine_show_design_data();
    mech::print_to_screen(m.output_destination);
}

void help_item() {
    EngineModule& m = em();
    mech::ProgramConfig& cfg = m.config;
    // Kept to see whether the help screens change the parameter: a different value clears
    // data_entered, since data entered under the old one no longer counts.
    const float kept = cfg.program_parameter;
    mech::help_menu(mech::session().program_name, cfg, unit_label_count, cfg.program_parameter);
    mech::session().shared_screen_mode = cfg.screen_mode;
    if (cfg.program_parameter != kept) m.flags.data_entered = 0;
}

// A number that matches no item, such as 2.5 or 12, does nothing, and the main menu is simply
// shown again.
void run_choice(float choice) {
    if (choice == 1) {
        engine_input_menu();
    } else if (choice == 2) {
        display_and_save();
    } else if (choice == 3) {
        engine_calculate();
    } else if (choice == 4) {
        engine_print_menu();
    } else if (choice == 5) {
        engine_plot_menu();
    } else if (choice == 8) {
        engine_flywheel();
    } else if (choice == 7) {
        assemble_engine();
    } else if (choice == 6) {
        engine_balance_crank();
    } else if (choice == 9) {
        help_item();
    }
}

void show_main_menu() {
    const EngineModule& m = em();
    const mech::ColourScheme& c = mech::colours();
    set_colours(c.sidebar_colour);
    pc::cls();
    pc::locate(2, 4);
    pc::print("MAIN MENU  -  Engine Designer and Analyser  -  V " + m.version + "  Rev " +
              m.revision + "  " + m.version_date);
    set_colours(c.menu_colour);
    static const char* const items[] = {" 1 - INPUT            the engine data",
                                        " 2 - DISPLAY/SAVE     the engine data",
                                        " 3 - CALCULATE        the results (for ONE Cylinder)",
                                        " 4 - PRINT            the results",
                                        " 5 - PLOT             the results",
                                        " 6 - BALANCE          the Crank  (for ONE cylinder)",
                                        " 7 - ASSEMBLE         the Engine (with ALL cylinders)",
                                        " 8 - FLYWHEEL         calculations",
                                        " 9 - HELP             view help screens"};
    for (int k = 0; k < 9; ++k) {
        pc::locate(4 + 2 * k, 14);
        pc::print(items[k]);
    }
    pc::locate(22, 14);
    pc::print(" <RET> - QUIT PROGRAM");
    // Leaves the cursor beside the quit line, where engine_menu_pass prints its CHOICE prompt.
    pc::locate(22, 45);
}

}  // namespace

const mech::ProgramProfile& engine_program_profile() {
    // Built on the first call and kept for the program's life, so the returned reference stays
    // valid.
    static const mech::ProgramProfile profile{
        .set_unit_labels =
            [](mech::UnitLabels& labels, int n, float& pressure_factor) {
                mech::set_engine_unit_labels(labels, n, pressure_factor, 0);
            },
        .angle_topic_sets_argument7 = false,
    };
    return profile;
}

std::string hidden_mode_code() {
    const char* setting = std::getenv("MECH_ENGINE_SUPERUSER_CODE");
    // A variable that is unset or empty falls back to the built-in code, so the code is never
    // empty; an empty one would end the key loop of the password question at once.
    if (setting && *setting) return setting;
    return "9172";
}

// The keys are compared as they come, so no Return is needed, and extended keys are ignored. The
// buffer is emptied once it is longer than the code: with four characters the fifth key clears it
// along with itself, and entry starts afresh. Esc gives false, which sends engine_ask_user back to
// the name.
bool engine_hidden_mode_password() {
    const std::string code = hidden_mode_code();
    pc::println();
    pc::println();
    pc::tab(22);
    pc::print("Enter SuperUser Password ");
    std::string buffer;
    while (buffer != code) {
        const platform::Key key = pc::wait_key();
        if (key.ch == platform::keycode::Escape) return false;
        if (!key.extended()) buffer += static_cast<char>(key.ch);
        if (buffer.size() > code.size()) buffer.clear();
    }
    return true;
}

void engine_ask_user() {
    EngineModule& m = em();
    for (;;) {
        m.user_name.clear();
        // The inner loop refuses an empty name; the outer one repeats only when hidden mode
        // applies and its password was left.
        while (m.user_name.empty()) {
            pc::tab(24);
            m.user_name = pc::input_text("Please enter YOUR NAME   ", false);
        }
        if (!hidden_mode() || engine_hidden_mode_password()) return;
        // Esc leaves the password: the name is asked again.
        pc::println();
        pc::println();
    }
}

void set_engine_start_values() {
    // em_anew starts a fresh set of data, so this must run before show_title and
    // read_configuration, which store the version and the configuration in it.
    EngineModule& m = em_anew();
    EngineDesign& d = m.design;
    d.cylinder_spacing = 1;
    m.coefficient_of_fluctuation = 0.1f;
    d.stroke_cycle = 4;
    // This and shaking_component below are the first defaults of the sub-menus: joint 1 is the
    // crankpin, component 3 the total. An empty answer there accepts them.
    m.selection.joint_choice = 1;
    d.rods_per_crankpin = 1;
    m.selection.print_step = 6;
    d.engine_type = 1;
    d.vee_angle = 0;
    m.selection.shaking_component = 3;
    d.engine_kind = 1;
    d.kind_text = "Engine";
}

void set_engine_result_names(platform::Table1<std::string>& names) {
    // Labels and captions are built from these words. Number 17 must keep " Moment" as its last
    // seven characters, since select_shaking_moment cuts them out for the primary and secondary
    // captions.
    static const char* const texts[] = {" Position",
                                        "Velocity",
                                        "Acceleration",
                                        "Gas Force",
                                        "Gas Torque",
                                        "Inertia Torque",
                                        "Total Torque",
                                        "Friction Torque",
                                        "Shaking Force",
                                        "Force",
                                        "Power Strokes",
                                        "Balance",
                                        "Primary Force",
                                        "Secondary Force",
                                        "Primary Moment",
                                        "Secondary Moment",
                                        "Shaking Moment",
                                        "Reaction Torque",
                                        "Flywheel-Smoothed Torque",
                                        "Animated Position"};
    // The table counts from 1 as the menu does, the array from 0, so result 1 takes texts[0].
    for (int k = 1; k <= 20; ++k) names(k) = texts[k - 1];
}

// The result names, the quantity words and the joint names; the start-up
// design with its derived data and the run settings of the start.
void engine_load_start_up_design() {
    EngineModule& m = em();
    set_engine_result_names(m.engine_result_names);
    static const char* const quantities[] = {"Displacement",
                                             "Velocity",
                                             "Acceleration",
                                             "Force",
                                             "Torque",
                                             "Torque",
                                             "Torque",
                                             "Torque",
                                             "y",
                                             "y",
                                             " ",
                                             " ",
                                             "Force",
                                             "Force",
                                             "Moment",
                                             "Moment",
                                             "Moment",
                                             "Torque",
                                             "Torque",
                                             "Position"};
    for (int k = 1; k <= 20; ++k) m.engine_quantity_words(k) = quantities[k - 1];
    static const char* const joints[] = {"CrankPin",  "WristPin", "SideWall",
                                         "Main Brg.", "Piston",   "Engine"};
    for (int k = 1; k <= 6; ++k) m.engine_joint_names(k) = joints[k - 1];
    m.design.size_choice = "b";
    // The derived data are worked out from the design, so the example must be loaded before them.
    engine_load_example_inline4_flat_crank();
    main_trap().run_keeping([] { engine_derive_design_data(); }, m.design, m.result_cylinders);
    m.design.speed_choice = 2;
    mech::session().drive_name = "C:";
    // The file name starts as the program name, so program_name must be set before this runs.
    m.file_name = mech::session().program_name;
}

namespace {

// A "return to main menu" from a trap during a start-up step ends that step
// only: the steps after it still run, so that the menu is reached with every
// trap installed and a complete start-up design.
template <class F>
void start_up_step(F&& step) {
    // The rest of the interrupted step is skipped. Only ReturnToMainMenu is caught; other
    // exceptions pass on and end the start-up.
    try {
        step();
    } catch (const platform::ReturnToMainMenu&) {}
}

void start_up() {
    platform::Machine& pcm = platform::machine();
    mech::compact_memory();
    pcm.text.set_key_row(false);
    // Channel 1 is pointed at the screen before the engine's data exist, so this step runs under
    // comsub1_trap and touches nothing in em().
    start_up_step([] {
        mech::comsub1_trap().run([] {
            platform::Channels& ch = platform::machine().channels;
            ch.close(1);
            ch.open(1, "SCRN:", platform::OpenMode::Output);
        });
    });
    set_engine_start_values();  // builds the data: em() is first used here
    // Taken after set_engine_start_values, because em_anew replaces the data and an earlier
    // reference could point to the old ones.
    EngineModule& m = em();
    pcm.gfx.screen(0);
    pc::cls();
    start_up_step(show_title);
    // Set here as well as in show_title, because reading the configuration and the default file
    // name depend on it even if the title step ended early.
    mech::session().program_name = "ENGINE";
    mech::session().profile = engine_program_profile();
    start_up_step(read_configuration);
    mech::session().shared_screen_mode = m.config.screen_mode;
    if (colour_screen_mode())
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
    install_traps();
    start_up_step(show_title_screen);
    start_up_step(engine_ask_user);
    // engine_ask_user returns normally only with a name, so it is empty here only when a trap cut
    // the step short; a blank then stands in for it.
    if (m.user_name.empty()) m.user_name = " ";
    start_up_step(ask_design_number);
    engine_load_start_up_design();
}

}  // namespace

void engine_confirm_quit() {
    const mech::ColourScheme& c = mech::colours();
    set_colours(c.sidebar_colour);
    pc::println();
    const std::string answer =
        pc::input_text("            Hit <RET> to CONTINUE - or < Y > to STOP ", false);
    pc::println();
    // Only Y or y quits; an empty answer continues, so pressing Return twice at the menu does not
    // end the program.
    if (answer != "Y" && answer != "y") {
        set_colours(c.text_colour);
        return;
    }
    platform::Machine& m = platform::machine();
    // Channels are closed first so that open files are complete, then the text screen and the key
    // row that start_up turned off are restored. The exception, rather than a direct exit, lets
    // the callers unwind.
    m.channels.close_all();
    m.gfx.screen(0);
    pc::cls();
    m.text.set_key_row(true);
    pc::println("Type  'ENGINE'  to restart the program");
    pc::println();
    throw platform::EndProgram{0};
}

void engine_menu_pass() {
    EngineModule& m = em();
    mech::compact_memory();
    m.current_date = platform::clock_date();
    m.current_time = platform::clock_time();
    // An item that ended early, such as a print stopped by a disk error, has skipped its own
    // return to the screen; this call makes up for it before the menu is drawn.
    mech::print_to_screen(m.output_destination);
    show_main_menu();
    const std::string answer = pc::input_text("CHOICE ? ", false);
    const float choice = static_cast<float>(platform::text_to_number(answer));
    // If the user decides to continue, control comes back here and goes on to run_choice, where an
    // empty answer matches no item.
    if (answer.empty()) engine_confirm_quit();
    set_colours(mech::colours().text_colour);
    run_choice(choice);
}

void engine_main_menu() {
    // The passes read the configuration and design that start_up builds, so it must run first.
    start_up();
    mech::run_main_menu_passes(main_trap(), engine_menu_pass);
}

}  // namespace engine
