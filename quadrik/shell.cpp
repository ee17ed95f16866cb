// The four-bar analyser's shell: start-up in its fixed order (title, configuration,
// colours, traps, banner, name and design number, start values, start-up design)
// and the seven-item main menu loop. Entered from main.cpp.
#include "common/numeric.h"
#include "quadrik/shell.h"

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
#include "linkage/user_questions.h"
#include "platform/console.h"
#include "platform/devices.h"
#include "quadrik/design.h"
#include "quadrik/error_trap.h"
#include "quadrik/menu_items.h"

namespace quadrik {

namespace {

// Passed both when the configuration is read and when the help menu runs, so the two calls agree
// on the number of labels.
constexpr int unit_label_count = 15;

// True only for exactly "E" or "V" in upper case; an empty mode gives false. The menu pass uses a
// different test, any mode but "C".
bool colour_screen_mode() {
    const std::string& mode = fb().config.screen_mode;
    return mode == "E" || mode == "V";
}

}  // namespace

// Runs before the configuration is read, so nothing here may depend on the screen mode or the
// colours.
void four_bar_show_title() {
    pc::cls();
    pc::println("QUADRIK - A program for the Design and Analysis of Quadrik Linkages");
    mech::wait_for_key();
}

// Needs the version fields filled by set_program_identity, the first start-up step.
void four_bar_show_banner() {
    const FourBarModule& m = fb();
    mech::show_linkage_banner(
        "  QuadRik Linkage Analyser",
        "Version " + m.version + "    Rev " + m.revision + "    " + m.version_date,
        static_cast<float>(four_bar_max_points));
}

void four_bar_ask_user() {
    FourBarModule& m = fb();
    mech::ask_user_name_and_design_number(m.identity.user_name, m.identity.design_number,
                                          main_trap());
}

// Puts the design and module into a known state before a design is loaded. Each angle of the crank
// range is held twice, as the text in degrees and as radians, and the two must be changed
// together.
void four_bar_set_start_values() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    d.point_choice = 3;
    d.motion.omega2 = d.omega2_current = 10;
    d.motion.alpha2 = -5;
    m.output_destination = 0;
    d.assembly_code = 1;
    // The code must be set first: sign and text are derived from it, and the solver works with the
    // sign.
    mech::set_assembly_from_code(d.assembly_code, d.assembly_sign, d.assembly_text);
    d.motion.range_start_text = "0";
    d.motion.range_final_text = "360";
    d.motion.range_step_text = "10";
    // Degrees as text to radians in single precision: "360" becomes about 6.2832 and "10" about
    // 0.1745.
    auto radians = [](const std::string& text) {
        return static_cast<float>(platform::text_to_number(text) / mech::degrees_per_radian);
    };
    d.motion.range_start = radians(d.motion.range_start_text);
    d.motion.range_final = radians(d.motion.range_final_text);
    d.motion.range_step = radians(d.motion.range_step_text);
    m.file_path = "SCRN:";
    // From 0 to 5 in steps of 0.05 makes 100 intervals.
    d.motion.time_start = 0;
    d.motion.time_final = 5;
    d.motion.time_step = 0.05f;
    d.trace_option = d.pause_option = d.suppress_links_option = d.centrode_option = "N";
    d.autoscale_option = "Y";
    d.link_or_point_choice = 1;
    // Keeps menu items 4 to 6 closed until four_bar_solve_step has stored a solved row and set the
    // flag to 1.
    m.results_valid_flag = 0;
    d.plot_style = 2;
    d.calculation_mode = 3;
    d.print_step = 10;
    d.animation_window_max = 100;
    d.animation_window_min = -100;
    mech::session().background_grey = 42;
    mech::session().drive_name = "C:";
    m.file_name = "Quadrik";

    const char* results[] = {"Angle",
                             "Omega",
                             "Alpha",
                             "Velocity of ",
                             "Acceleration of ",
                             "Position of ",
                             "Velocity Ratio",
                             "Mechanical Advantage",
                             "Angular Jerk",
                             "Jerk of"};
    // The tables count from 1 and the arrays from 0, so title 4 is results[3], "Velocity of ". The
    // position in the list is the result item number; reordering it would mislabel tables and
    // plots.
    for (int i = 1; i <= 10; ++i) m.four_bar_result_titles(i) = results[i - 1];
    const char* points[] = {"I 2,3", "I 3,4", "Coupler Pt."};
    for (int i = 1; i <= 3; ++i) m.four_bar_point_titles(i) = points[i - 1];
    const char* ranges[] = {"Deg", "Sec", "Deg"};
    for (int i = 1; i <= 3; ++i) m.range_unit_labels(i) = ranges[i - 1];
}

namespace {

// Has to come first: reading the configuration passes program_name, and the banner prints the
// version fields.
void set_program_identity() {
    FourBarModule& m = fb();
    mech::SharedSession& s = mech::session();
    mech::shared_point_limit = four_bar_max_points;
    m.results.clear();
    s.program_name = "QUADRIK";
    m.version = "5.1";
    m.version_date = "11/15/93";
    m.revision = "22";
}

void read_configuration() {
    mech::ProgramConfig& cfg = fb().config;
    mech::read_config_file(mech::session().program_name, cfg, unit_label_count);
}

void set_colours_and_traps() {
    // The default colours are chosen by monitor type first, because the next step sends them to
    // the console.
    mech::set_default_colours(fb().config.monitor_type);
    if (colour_screen_mode())
        mech::set_console_colours(mech::colours().text_colour, mech::colours().background_colour);

    install_four_bar_error_trap();
    mech::install_linkage_error_trap();
    mech::install_graph_error_trap();
    mech::install_error_trap();
    install_synthesis_error_trap();
}

// The start values come before the example so that the loaded design has the last word; the
// cognates are refreshed after it because they belong to the loaded linkage.
void load_start_up_design() {
    four_bar_set_start_values();
    four_bar_load_example_testlink();
    four_bar_refresh_cognates();
    // Set again after the load, so both names end at their start values whatever the load did to
    // them.
    mech::session().drive_name = "C:";
    fb().file_name = "Quadrik";
}

// A trap's "return to main menu" during start-up leaves out the title, the
// configuration, the banner and the name questions that are still to come; the
// traps, the start values and the start-up design are set up in any case.
void start_up() {
    using mech::StartUpStep;
    mech::run_start_up({{StartUpStep::Always, set_program_identity},
                        {StartUpStep::Dialog, four_bar_show_title},
                        {StartUpStep::Dialog, read_configuration},
                        {StartUpStep::Always, set_colours_and_traps},
                        {StartUpStep::Dialog, four_bar_show_banner},
                        {StartUpStep::Dialog, four_bar_ask_user},
                        {StartUpStep::Always, load_start_up_design}});
}

void show_main_menu() {
    const FourBarModule& m = fb();
    pc::cls();
    pc::locate(2, 10);
    pc::print("QUADRIK Linkage Analyser  -  Version " + m.version + "   Rev " + m.revision + "   " +
              m.version_date);
    mech::show_linkage_menu_items();
    pc::locate(20, 30);
    pc::print(" <RET> - QUIT PROGRAM");
    // Leaves the cursor where the menu pass then prints its "CHOICE ? " prompt.
    pc::locate(22, 40);
}

void display_and_save() {
    FourBarModule& m = fb();
    // On false nothing is shown and control goes back to the menu.
    if (!mech::open_design_display(m.output_destination, m.file_name, "DT4")) return;
    four_bar_show_design_data();
    // The listing may have gone to another destination, so output is turned back to the screen
    // afterwards.
    mech::print_to_screen(m.output_destination);
}

// Items 4 to 6 need stored results.
void with_results(void (*item)()) {
    pc::cls();
    // One solved step is enough to set this flag, so a nonzero value does not promise that every
    // row was solved.
    if (fb().results_valid_flag == 0) {
        mech::show_no_data_message();
        return;
    }
    item();
}

void help_item() {
    FourBarModule& m = fb();
    mech::ProgramConfig& cfg = m.config;
    float recalculate = 0;
    mech::help_menu(mech::session().program_name, cfg, unit_label_count, recalculate);
    // The solver folds angles by the configured angle range as it stores each row, so rows already
    // stored do not follow a later change of that setting; only a new calculation does.
    if (recalculate == 1) four_bar_calculate();
}

// Compares exactly, so 0, 8 or 2.5 matches no branch and the pass simply ends.
void run_choice(float choice) {
    if (choice == 1) {
        four_bar_input_menu();
    } else if (choice == 2) {
        display_and_save();
    } else if (choice == 3) {
        four_bar_calculate();
    } else if (choice == 4) {
        with_results(four_bar_print_menu);
    } else if (choice == 5) {
        with_results(four_bar_plot_menu);
    } else if (choice == 6) {
        with_results(four_bar_animate);
    } else if (choice == 7) {
        help_item();
    }
}

}  // namespace

void four_bar_menu_pass() {
    FourBarModule& m = fb();
    const mech::ColourScheme& c = mech::colours();
    m.identity.date = platform::clock_date();
    m.identity.time = platform::clock_time();
    if (m.config.screen_mode != "C") mech::set_console_colours(c.menu_colour, c.background_colour);
    // Must precede the menu, since an earlier item may have left the output directed elsewhere.
    mech::print_to_screen(m.output_destination);
    show_main_menu();
    std::string answer = pc::input_text("CHOICE ? ", false);
    float choice = static_cast<float>(platform::text_to_number(answer));
    // If confirm_quit returns, the pass carries on with the choice already converted from the
    // empty answer.
    if (answer.empty()) mech::confirm_quit(mech::session().program_name, m.config.screen_mode);
    // Menu colours last through the quit question; the chosen item then runs in the text colours.
    if (m.config.screen_mode != "C") mech::set_console_colours(c.text_colour, c.background_colour);
    run_choice(choice);
}

// Start-up must finish first, because every pass relies on the configuration, colours and traps it
// sets up.
void four_bar_main_menu() {
    start_up();
    mech::run_main_menu_passes(main_trap(), four_bar_menu_pass);
}

}  // namespace quadrik
