// The dynamics analyser's shell: start-up in its fixed order (title, text screen,
// configuration and colours, traps, banner, name and design number, start values,
// start-up design, titles) and the nine-item main menu loop. Entered from
// main.cpp. A failure during start-up whose recovery answer returns to the menu
// leaves out only the dialogs still to come: the program always reaches the menu
// with every trap installed and a complete start-up design.
#include "torvalex/shell.h"

#include "common/config.h"
#include "common/error_trap.h"
#include "common/help.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "common/start_up.h"
#include "linkage/banner.h"
#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "linkage/quit_prompt.h"
#include "platform/console.h"
#include "platform/devices.h"
#include "torvalex/design.h"
#include "torvalex/error_trap.h"
#include "torvalex/examples.h"
#include "torvalex/menu_items.h"

namespace torvalex {

namespace {

// Brings the program from a bare start to its menu, then handles one menu choice per pass. The
// start-up functions and the menu items meet in the module record returned by tv(), which holds
// the design, the configuration, the flags and the titles. Each start-up step leaves values there
// that later ones read, so their order matters. A menu pass reads the choice as text, turns it
// into a number and hands it to run_choice. The helper here copies a list of texts into a table
// from its lowest index upwards, so the order of a list decides which index gets which title.
void fill_titles(platform::Table1<std::string>& table, std::initializer_list<const char*> texts) {
    int i = table.lo();
    for (const char* text : texts) table(i++) = text;
}

}  // namespace

// Has to run before the other start-up steps: the program name is passed to the configuration
// reader and to the quit and help dialogs, and the version, revision and date are printed by the
// banner and the menu heading.
void dynamics_set_program_identity() {
    mech::compact_memory();
    platform::machine().channels.close_all();
    mech::session().program_name = "TORVALEX";
    DynamicsModule& m = tv();
    m.version = "5.1";
    m.version_date = "11/15/93";
    m.revision = "22";
    mech::shared_point_limit = dynamics_max_points;
}

void dynamics_show_title() {
    pc::cls();
    pc::println(" TORVALEX - A program for the Dynamic Analysis of Quadrik Linkages");
    mech::wait_for_key();
    platform::machine().text.set_key_row(false);
    platform::machine().gfx.screen(0);
    mech::print_to_screen(tv().output_destination);
}

void dynamics_read_configuration() {
    mech::ProgramConfig& cfg = tv().config;
    mech::read_config_file(mech::session().program_name, cfg, unit_label_count);
}

// The defaults follow the monitor type, and the console colours are then set from that scheme in
// modes E and V only. This runs even when the configuration step was left out, working with
// whatever the configuration record holds by then.
void dynamics_set_colours_and_traps() {
    const mech::ProgramConfig& cfg = tv().config;
    mech::set_default_colours(cfg.monitor_type);
    if (cfg.screen_mode == "E" || cfg.screen_mode == "V")
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);
    dynamics_install_traps();
}

void dynamics_install_traps() {
    install_dynamics_error_trap();
    mech::install_linkage_error_trap();
    install_dynamics_solver_error_trap();
    mech::install_graph_error_trap();
    mech::install_error_trap();
}

void dynamics_show_banner() {
    const DynamicsModule& m = tv();
    pc::cls();
    pc::locate(4, 20);
    pc::print("TORVALEX Linkage Dynamics Analyser");
    pc::locate(11, 22);
    pc::print("Version " + m.version + "   Rev " + m.revision + "  " + m.version_date);
    mech::show_point_limit_line(18, static_cast<float>(dynamics_max_points));
}

// A user name that is already present skips the first question. The row is read once, before the
// loop, because each attempt may move the cursor.
void dynamics_ask_user() {
    DynamicsModule& m = tv();
    // an empty answer is asked again at the same place
    const int row = platform::machine().text.row();
    while (m.identity.user_name.empty()) {
        pc::locate(row, 20);
        m.identity.user_name = pc::input_text("Please enter YOUR NAME   ", false);
    }
    pc::println();
    pc::println();
    pc::tab(15);
    const double answer = pc::input_number("Enter a DESIGN NUMBER for this design  <Ret = 1> ");
    // An answer of zero is stored as 1, so typing 0 has the same effect as taking the offered
    // default. The assignment goes through the main trap because the number has to fit the type of
    // the design number field.
    main_trap().assign(m.identity.design_number, [&] { return answer == 0 ? 1.0 : answer; });
}

// Gives a calculation usable inputs before the user has entered any: time runs from 0 to 1 in
// steps of 0.1, which makes ten intervals, with a crank speed of 10 and an acceleration of 5.
void dynamics_set_start_values() {
    DynamicsModule& m = tv();
    DynamicsDesign& d = m.design;
    d.motion.time_start = 0;
    d.motion.time_final = 1;
    d.motion.time_step = 0.1f;
    d.motion.alpha2 = 5;
    d.motion.theta2_at_time_zero = 0;
    fill_titles(m.range_unit_labels, {"Deg", "Sec", "Deg"});
    d.calculation_mode = 3;
    d.motion.omega2 = 10;
    m.output_destination = 0;
    d.assembly_code = 1;
    // The sign and the text belong to the assembly code, so this call has to follow the assignment
    // of the code; setting the code alone would leave the three out of step.
    mech::set_assembly_from_code(d.assembly_code, d.assembly_sign, d.assembly_text);
    m.trace_option = m.pause_option = m.suppress_links_option = "N";
    m.link_or_point_choice = 1;
    // Nothing has been calculated yet, so the results are marked as not valid.
    m.results_valid_flag = 0;
    m.plot_style = 1;
    m.print_step = 3;
    m.flywheel_done_flag = 0;
    m.coefficient_of_fluctuation = 0.05f;
}

// The file name and drive are set after the example is loaded, so they hold whatever the loader
// may have put there. The design number is lowered by one in double precision and then rounded
// back to single.
void dynamics_load_start_design() {
    DynamicsModule& m = tv();
    dynamics_load_example_testlink();
    m.file_name = "Torvalex";
    mech::session().drive_name = "C:";
    m.identity.design_number =
        static_cast<float>(static_cast<double>(m.identity.design_number) - 1);
    fill_titles(m.point_label_suffixes, {"   ", " CG", " Pt"});
    // Counted from one, the first eleven titles stand in the order of the result item numbers used
    // by scalar_table and vector_table: the fourth is velocity, the tenth is force and the
    // eleventh is the second torque. Reordering them would label results wrongly.
    fill_titles(m.dynamics_result_titles,
                {"Angle", "Omega", "Alpha", "Velocity of ", "Acceleration of ", "Position of ",
                 "Velocity Ratio", "Mechanical Advantage", "Torque", "Force on ", "Torque", "Mass",
                 "Inertia"});
    // These eight titles follow the order in which solve_forces fills the pin force row, from the
    // joint between links 3 and 2 to the ground plane.
    fill_titles(m.dynamics_point_titles, {"I 3,2", "I 4,3", "Coupler", "Crank CG", "Rocker CG",
                                          "I 1,2", "I 1,4", "Ground Plane"});
    // Listed in the order of balance states 1, 2 and 3.
    fill_titles(m.balance_state_titles, {"Non-balncd", "Berkof", "Balanced"});
}

namespace {

// A trap's "return to main menu" during start-up leaves out the title and the
// configuration still to come; the traps, the banner with the user's name and
// design number, the start values and the start-up design are set up in any case.
void start_up() {
    using mech::StartUpStep;
    // The start values come before the start-up design, so the example has the last word on any
    // field that both set.
    mech::run_start_up({{StartUpStep::Always, dynamics_set_program_identity},
                        {StartUpStep::Dialog, dynamics_show_title},
                        {StartUpStep::Dialog, dynamics_read_configuration},
                        {StartUpStep::Always, dynamics_set_colours_and_traps},
                        {StartUpStep::Always, dynamics_show_banner},
                        {StartUpStep::Always, dynamics_ask_user},
                        {StartUpStep::Always, dynamics_set_start_values},
                        {StartUpStep::Always, dynamics_load_start_design}});
}

void show_main_menu() {
    const DynamicsModule& m = tv();
    pc::cls();
    pc::locate(2, 10);
    pc::print("TORVALEX Linkage Analyser - Version " + m.version + "  Rev " + m.revision + "   " +
              m.version_date);
    static const char* const items[] = {
        " 1 - INPUT            the linkage data", " 2 - DISPLAY/SAVE     the linkage data",
        " 3 - CALCULATE        the results",      " 4 - PRINT            the results",
        " 5 - PLOT             the results",      " 6 - ANIMATE          the linkage",
        " 7 - BALANCE          the linkage",      " 8 - FLYWHEEL         calculation",
        " 9 - HELP             screens"};
    for (int i = 0; i < 9; ++i) {
        // Items stand on every second row: the first on row 5 and the ninth on row 21, which
        // leaves row 23 for the quit line.
        pc::locate(5 + 2 * i, 14);
        pc::print(items[i]);
    }
    pc::locate(23, 35);
    pc::print(" <RET> - QUIT PROGRAM");
    // Leaves the cursor where dynamics_menu_pass then prints its prompt.
    pc::locate(23, 60);
}

void display_and_save() {
    DynamicsModule& m = tv();
    // When the display cannot be opened, the disk error flag is cleared so that it does not linger
    // into later work, and the pass ends without showing the design.
    if (!mech::open_design_display(m.output_destination, m.file_name, "TVX")) {
        mech::session().disk_error_flag = 0;
        return;
    }
    dynamics_show_design_data();
}

void help_item() {
    DynamicsModule& m = tv();
    mech::ProgramConfig& cfg = m.config;
    float answer = 0;
    mech::help_menu(mech::session().program_name, cfg, unit_label_count, answer);
    // An answer of 1 from the help dialog, which also receives the configuration, withdraws the
    // stored results.
    if (answer == 1) m.results_valid_flag = 0;
}

// The comparison is exact, so 0, 2.5 or 12 matches no item and the pass ends with nothing done.
void run_choice(float choice) {
    if (choice == 1) dynamics_input_menu();
    else if (choice == 2) display_and_save();
    else if (choice == 3) dynamics_calculate();
    else if (choice == 4) dynamics_print_menu();
    else if (choice == 5) dynamics_plot_menu();
    else if (choice == 6) dynamics_animate();
    else if (choice == 7) dynamics_balance();
    else if (choice == 8) dynamics_flywheel();
    else if (choice == 9) help_item();
}

}  // namespace

void dynamics_menu_pass() {
    DynamicsModule& m = tv();
    const mech::ColourScheme& c = mech::colours();
    // Date and time are taken anew on each pass, so they show when the menu was last entered, not
    // when the program started.
    m.identity.date = platform::clock_date();
    m.identity.time = platform::clock_time();
    mech::print_to_screen(m.output_destination);
    if (m.config.screen_mode != "C") mech::set_console_colours(c.menu_colour, c.background_colour);
    show_main_menu();
    const std::string answer = pc::input_text("CHOICE ? ", false);
    // If the quit dialog returns, the pass carries on with the same empty answer.
    if (answer.empty()) mech::confirm_quit(mech::session().program_name, m.config.screen_mode);
    // The menu colours are undone before the choice runs, so that each item starts in the text
    // colours.
    mech::restore_text_colours(m.config.screen_mode, c.text_colour, c.background_colour);
    run_choice(static_cast<float>(platform::text_to_number(answer)));
}

void dynamics_main_menu() {
    start_up();
    mech::run_main_menu_passes(main_trap(), dynamics_menu_pass);
}

}  // namespace torvalex
