// The geared five-bar analyser's shell: start-up in its fixed order (result
// tables, title, configuration, colours, traps, banner, name and design number,
// start values and the start-up example) and the seven-item main menu loop.
// Entered from main.cpp.
#include "pentrik/shell.h"

#include "common/config.h"
#include "common/error_trap.h"
#include "common/help.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "common/start_up.h"
#include "linkage/banner.h"
#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "linkage/main_menu_items.h"
#include "linkage/quit_prompt.h"
#include "pentrik/design.h"
#include "pentrik/error_trap.h"
#include "pentrik/examples.h"
#include "pentrik/menu_items.h"
#include "platform/console.h"
#include "platform/devices.h"

namespace pentrik {

namespace {

// Shared by the configuration reader and the help menu, which must be given the same count of
// labels.
constexpr int unit_label_count = 15;

bool colour_screen_mode() {
    const std::string& mode = gm().config.screen_mode;
    return mode == "E" || mode == "V";
}

// Uses the current colour scheme, so the scheme has to be loaded first, as set_colours does.
void text_colour_on_background() {
    mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
}

void show_title() {
    pc::cls();
    pc::println("PENTRIK - A program for the Design and Analysis of Geared Pentrik Linkages");
    mech::wait_for_key();
}

// The session's program name selects the configuration, so set_program_identity must have run. cfg
// refers to gm().config, which the later steps read.
void read_configuration() {
    FiveBarModule& m = gm();
    mech::ProgramConfig& cfg = m.config;
    mech::read_config_file(mech::session().program_name, cfg, unit_label_count);
}

// The monitor type comes from the configuration, hence this runs after read_configuration. Screen
// modes other than "E" and "V" keep the console colours they have.
void set_colours() {
    mech::set_default_colours(gm().config.monitor_type);
    if (colour_screen_mode()) text_colour_on_background();
}

void install_traps() {
    install_five_bar_error_trap();
    mech::install_linkage_error_trap();
    mech::install_graph_error_trap();
    mech::install_error_trap();
}

void show_banner() {
    const FiveBarModule& m = gm();
    mech::show_linkage_banner(
        "  Pentrik Linkage Analyser",
        "Version " + m.version + "   Rev " + m.revision + "   " + m.version_date,
        static_cast<float>(five_bar_max_points));
}

void ask_user() {
    FiveBarModule& m = gm();
    // An empty name is asked for again until something is entered.
    do {
        pc::tab(20);
        m.identity.user_name = pc::input_text("Please enter YOUR NAME   ", false);
    } while (m.identity.user_name.empty());
    pc::println();
    pc::println();
    pc::tab(20);
    const double answer = pc::input_number("Enter a DESIGN NUMBER for this design  ");
    // The answer is a double and the design number is assigned through the main trap, so a value
    // that fails to convert is handled there. An answer of 0 becomes 1.
    main_trap().assign(m.identity.design_number, [&] { return answer == 0 ? 1.0 : answer; });
}

// Runs first because the configuration step needs the program name and the banner needs the
// version.
void set_program_identity() {
    FiveBarModule& m = gm();
    five_bar_dimension_result_arrays();
    mech::session().program_name = "PENTRIK";
    m.version = "5.1";
    m.version_date = "11/15/93";
    m.revision = "14";
}

void open_text_screen() {
    platform::Machine& machine = platform::machine();
    machine.text.set_key_row(false);
    machine.gfx.screen(0);
    mech::print_to_screen(gm().output_destination);
}

// Joined into one start-up step: both parts must be done before ask_user, which already relies on
// the main trap.
void set_colours_and_traps() {
    set_colours();
    install_traps();
}

// A trap's "return to main menu" during start-up leaves out the title and the
// configuration that are still to come; the screen, colours, traps, the banner with
// the name and design number and the start-up design are set up in any case.
void start_up() {
    using mech::StartUpStep;
    // The order matters: identity before configuration, configuration before colours, traps before
    // the questions. The start values come last and load the example design.
    mech::run_start_up({{StartUpStep::Always, set_program_identity},
                        {StartUpStep::Dialog, show_title},
                        {StartUpStep::Always, open_text_screen},
                        {StartUpStep::Dialog, read_configuration},
                        {StartUpStep::Always, set_colours_and_traps},
                        {StartUpStep::Always, show_banner},
                        {StartUpStep::Always, ask_user},
                        {StartUpStep::Always, five_bar_set_start_values}});
    // Covers the case where the assignment in ask_user did not go through and the number is still
    // 0.
    if (gm().identity.design_number == 0) gm().identity.design_number = 1;
}

void show_main_menu() {
    const FiveBarModule& m = gm();
    pc::cls();
    pc::locate(2, 14);
    pc::print("Pentrik Linkage Analyser - Version " + m.version + "  Rev " + m.revision + "   " +
              m.version_date);
    mech::show_linkage_menu_items();
    pc::locate(20, 30);
    pc::print(" <RET> - QUIT PROGRAM");
    // Leaves the cursor where five_bar_menu_pass then prints its "CHOICE ? " prompt.
    pc::locate(22, 40);
}

void display_and_save() {
    FiveBarModule& m = gm();
    // When no display is opened, the disk error flag is cleared so that it does not linger into
    // the next menu item, and nothing is shown.
    if (!mech::open_design_display(m.output_destination, m.file_name, "DT5")) {
        mech::session().disk_error_flag = 0;
        return;
    }
    five_bar_show_design_data();
    // The design data may have gone to another destination, so the output returns to the screen.
    mech::print_to_screen(m.output_destination);
}

void help_item() {
    mech::ProgramConfig& cfg = gm().config;
    mech::help_menu(mech::session().program_name, cfg, unit_label_count, cfg.program_parameter);
    // The help menu is handed the configuration, so the colour scheme is loaded again from its
    // monitor type afterwards.
    mech::set_default_colours(cfg.monitor_type);
}

// The choice is compared as a float: 2.5 or 9 matches no branch, nothing runs and the pass simply
// ends.
void run_choice(float choice) {
    if (choice == 1) five_bar_input_menu();
    else if (choice == 2) display_and_save();
    else if (choice == 3) five_bar_calculate();
    else if (choice == 4) five_bar_print_menu();
    else if (choice == 5) five_bar_plot_menu();
    else if (choice == 6) five_bar_animate();
    else if (choice == 7) help_item();
}

}  // namespace

void five_bar_dimension_result_arrays() {
    // Assigning a fresh FiveBarResults drops every stored row. The valid flag is not touched here;
    // five_bar_set_start_values clears it.
    FiveBarModule& m = gm();
    mech::shared_point_limit = five_bar_max_points;
    m.results = FiveBarResults{};
}

void five_bar_set_start_values() {
    FiveBarModule& m = gm();
    GearedDesign& d = m.design;
    const double deg = m.degrees_per_radian;
    m.output_destination = 0;
    m.print_step = 10;
    m.output.point_choice = 3;
    m.output.polar_plot_style = 2;
    m.trace_option = m.pause_option = m.suppress_option = "N";
    d.motion.omega2 = 10;
    d.motion.alpha2 = -5;
    d.assembly_sign = -1;
    d.assembly_text = "OPEN";
    // The range is kept both as text, which the plot legend prints, and as radians for the
    // calculation. The numbers are derived from the texts so that the two agree: "360" gives about
    // 6.2832 and "30" about 0.5236.
    d.motion.range_start_text = "0";
    d.motion.range_final_text = "360";
    d.motion.range_step_text = "30";
    auto radians = [&](const std::string& text) {
        return static_cast<float>(platform::text_to_number(text) / deg);
    };
    d.motion.range_start = radians(d.motion.range_start_text);
    d.motion.range_final = radians(d.motion.range_final_text);
    d.motion.range_step = radians(d.motion.range_step_text);

    // The example sits between two groups of settings. Those below must stay after it, so that
    // they hold whatever the example sets.
    five_bar_load_example_complex_coupler_curve();
    // Code 1 is the assembly that solve_positions treats as open, in line with the "OPEN" text
    // above.
    d.assembly_code = 1;
    // Mode 3 makes the plot legend label the range in "Deg".
    d.calculation_mode = 3;
    d.motion.time_start = 0;
    d.motion.time_final = 1;
    d.motion.time_step = 0.1f;
    // With the flag at 0 the PRINT item shows its no-data message until the solver has stored a
    // row.
    m.results_valid_flag = 0;
    m.must_reinput_flag = 0;

    // The titles of items 4 to 6 end in a blank because a point's name is appended to them.
    const char* results[] = {"Angle",
                             "Omega",
                             "Alpha",
                             "Velocity of ",
                             "Acceleration of ",
                             "Position of ",
                             "Velocity Ratio",
                             "Mechanical Advantage"};
    // The title tables count from 1, like the menu items, and the C arrays from 0.
    for (int i = 1; i <= 8; ++i) m.five_bar_result_titles(i) = results[i - 1];
    // The order must match the point prompt and the solver's point columns: choice 3, "I 3,4", is
    // point index 2.
    const char* points[] = {"I 2,3", "I 4,5", "I 3,4", "Coupler Pt."};
    for (int i = 1; i <= 4; ++i) m.five_bar_point_titles(i) = points[i - 1];
    mech::session().drive_name = "C:";
    m.file_name = "Pentrik";
}

void five_bar_menu_pass() {
    FiveBarModule& m = gm();
    const mech::ColourScheme& c = mech::colours();
    // Date and time are renewed on each pass; the plot legend prints these stored values.
    m.identity.date = platform::clock_date();
    m.identity.time = platform::clock_time();
    mech::print_to_screen(m.output_destination);
    if (m.config.screen_mode != "C") mech::set_console_colours(c.menu_colour, c.background_colour);
    show_main_menu();
    const std::string answer = pc::input_text("CHOICE ? ", false);
    // An empty answer leads to the quit prompt. If that returns, the pass carries on below.
    if (answer.empty()) mech::confirm_quit(mech::session().program_name, m.config.screen_mode);
    // The menu colours give way to the text colours before the chosen item draws anything.
    if (m.config.screen_mode != "C") text_colour_on_background();
    run_choice(static_cast<float>(platform::text_to_number(answer)));
}

// Start-up runs once, outside the loop; the passes are then run with the main trap.
void five_bar_main_menu() {
    start_up();
    mech::run_main_menu_passes(main_trap(), five_bar_menu_pass);
}

}  // namespace pentrik
