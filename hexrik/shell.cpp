// The six-bar analyser's shell: start-up in its fixed order (title, configuration,
// colours, traps, banner, name and design number, start values, start-up design)
// and the seven-item main menu loop. Entered from main.cpp.
#include "hexrik/shell.h"

#include <cmath>

#include "common/config.h"
#include "common/error_trap.h"
#include "common/help.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "common/start_up.h"
#include "hexrik/design.h"
#include "hexrik/error_trap.h"
#include "hexrik/examples.h"
#include "hexrik/menu_items.h"
#include "linkage/banner.h"
#include "linkage/calc_dialogs.h"
#include "linkage/linkage_trap.h"
#include "linkage/main_menu_items.h"
#include "linkage/quit_prompt.h"
#include "linkage/user_questions.h"
#include "platform/console.h"
#include "platform/devices.h"

namespace hexrik {

namespace {

// Passed both to the configuration reader and to the help menu, so that the two work on the same
// number of labels.
constexpr int unit_label_count = 15;

// Converts the range texts, so that "30" becomes about 0.5236.
float radians(const std::string& degrees) {
    return static_cast<float>(platform::text_to_number(degrees) / mech::degrees_per_radian);
}

}  // namespace

// Has to run first: the configuration reader needs the program name, and the banner and headings
// show the version set here.
void six_bar_set_program_identity() {
    SixBarModule& m = hx();
    mech::session().program_name = "HEXRIK";
    m.version = "5.1";
    m.version_date = "11/15/93";
    m.revision = "14";
    m.results.clear();
}

void six_bar_show_title() {
    pc::cls();
    pc::println("HEXRIK - A program for the Design and Analysis of Hexrik Linkages");
    mech::wait_for_key();
}

void six_bar_read_configuration() {
    SixBarModule& m = hx();
    mech::ProgramConfig& cfg = m.config;
    platform::machine().text.set_key_row(false);
    platform::machine().gfx.screen(0);
    mech::print_to_screen(m.output_destination);
    mech::read_config_file(mech::session().program_name, cfg, unit_label_count);
}

// Depends on the monitor type and screen mode, hence comes after the configuration is read. The
// defaults are set first because the second call is given the text and background colours they
// contain.
void six_bar_set_colours() {
    const mech::ProgramConfig& cfg = hx().config;
    mech::set_default_colours(cfg.monitor_type);
    mech::restore_text_colours(cfg.screen_mode, mech::colours().text_colour,
                               mech::colours().background_colour);
}

// Besides installing the traps, this gives the shared linkage code the point limit of this
// program, the same figure that the banner shows.
void six_bar_install_traps() {
    install_six_bar_error_trap();
    mech::install_linkage_error_trap();
    mech::install_graph_error_trap();
    mech::install_error_trap();
    mech::shared_point_limit = six_bar_max_points;
}

void six_bar_show_banner() {
    const SixBarModule& m = hx();
    pc::cls();
    pc::locate(4, 20);
    pc::print("  Hexrik Linkage Analyser");
    pc::locate(11, 20);
    pc::print("Version " + m.version + "     " + m.version_date);
    mech::show_point_limit_line(20, static_cast<float>(six_bar_max_points));
}

// The name and number stored here appear later in the plot legend and are handed to the output job
// of the tables.
void six_bar_ask_user() {
    SixBarModule& m = hx();
    mech::ask_user_name_and_design_number(m.identity.user_name, m.identity.design_number,
                                          main_trap());
}

// Must run before the start-up design is loaded, so that the design's own values are the ones that
// remain.
void six_bar_set_start_values() {
    SixBarModule& m = hx();
    TwoStageDesign& d = m.design;
    d.point_choice = 3;
    d.motion.omega2 = 10;
    d.motion.alpha2 = 0;
    d.stage_one = StageAssembly{};
    d.stage_two = StageAssembly{};
    // The range is kept twice: as text in degrees for the legend, and in radians for calculation.
    // Both forms must change together; here the numbers are derived from the texts, "360" giving
    // about 6.2832.
    d.motion.range_start_text = "0";
    d.motion.range_final_text = "360";
    d.motion.range_step_text = "30";
    d.motion.range_start = radians(d.motion.range_start_text);
    d.motion.range_final = radians(d.motion.range_final_text);
    d.motion.range_step = radians(d.motion.range_step_text);
    d.motion.time_start = 0;
    d.motion.time_final = 1;
    d.motion.time_step = 0.05f;
    d.trace_option = d.pause_option = d.suppress_links_option = d.carried_option1 = "N";
    d.carried_option2 = "Y";
    // Counts from 0, unlike point_choice above: 1 stands for link 3 in the link prompt, whereas
    // point_choice 3 is the third point title.
    d.link_or_point_choice = 1;
    // Keeps the PRINT item from showing tables until a step has been solved and stored.
    m.results_valid_flag = 0;
    d.plot_style = 2;
    d.calculation_mode = 3;
    d.print_step = 10;
    d.animation_window_max = 100;
    d.animation_window_min = -100;
    const char* const results[] = {
        "Angle",        "Omega",          "Alpha",     "Velocity of ", "Acceleration of ",
        "Position of ", "Velocity Ratio", "Mech. Adv."};
    // The module's tables count from 1 and the array from 0. Titles 4 to 6 end in a blank because
    // a point's name is appended to them.
    for (int i = 1; i <= 8; ++i) m.six_bar_result_titles(i) = results[i - 1];
    const char* const points[] = {"I 2,3", "I 3,4", "Cplr Pt Link3",
                                  "I 4,5", "I 5,6", "Cplr Pt Link5"};
    // Title 4 holds only until the point prompt, which rewrites it to suit the type of linkage.
    for (int i = 1; i <= 6; ++i) m.six_bar_point_titles(i) = points[i - 1];
    const char* const ranges[] = {"Deg", "Sec", "Deg"};
    for (int i = 1; i <= 3; ++i) m.range_unit_labels(i) = ranges[i - 1];
}

// The design is loaded first because the step count is worked out from the range then in force.
// Adding 0.5 before the floor rounds to the nearest whole step: 0 to 360 by 30 gives 12 even if
// the quotient comes out as 11.9999, which would otherwise drop to 11.
void six_bar_load_start_design() {
    SixBarModule& m = hx();
    const mech::CrankMotion& c = m.design.motion;
    six_bar_load_example_single_dwell();
    main_trap().assign(m.six_bar_step_count, [&] {
        return std::floor((static_cast<double>(c.range_final) - c.range_start) / c.range_step +
                          0.5);
    });
    mech::session().drive_name = "C:";
    m.file_name = "Hexrik";
}

namespace {

// A trap's "return to main menu" during start-up leaves out the title, the
// configuration, the banner and the name questions that are still to come; the
// colours, the traps, the start values and the start-up design are set up in any
// case.
void start_up() {
    using mech::StartUpStep;
    mech::run_start_up({{StartUpStep::Always, six_bar_set_program_identity},
                        {StartUpStep::Dialog, six_bar_show_title},
                        {StartUpStep::Dialog, six_bar_read_configuration},
                        {StartUpStep::Always, six_bar_set_colours},
                        {StartUpStep::Always, six_bar_install_traps},
                        {StartUpStep::Dialog, six_bar_show_banner},
                        {StartUpStep::Dialog, six_bar_ask_user},
                        {StartUpStep::Always, six_bar_set_start_values},
                        {StartUpStep::Always, six_bar_load_start_design}});
}

// The last move leaves the cursor at row 22, column 40, where the menu pass then asks for the
// choice.
void show_main_menu() {
    const SixBarModule& m = hx();
    pc::cls();
    pc::locate(2, 8);
    pc::print("MAIN MENU - Hexrik Linkage Analyser - Version " + m.version + " Rev " + m.revision +
              "  " + m.version_date);
    mech::show_linkage_menu_items();
    pc::locate(20, 30);
    pc::print("      <RET> - QUIT PROGRAM");
    pc::locate(22, 40);
}

// When no display is opened, nothing is written. Otherwise output goes back to the screen
// afterwards, so that later text does not follow the design data to its destination.
void display_and_save() {
    SixBarModule& m = hx();
    if (!mech::open_design_display(m.output_destination, m.file_name, "DT6")) return;
    six_bar_show_design_data();
    mech::print_to_screen(m.output_destination);
}

// The help menu is given the configuration to work on, so the default colours are set again from
// the monitor type when it returns. A flag of 1 brings up the message that the angle modulo is
// fixed here.
void help_item() {
    SixBarModule& m = hx();
    mech::ProgramConfig& cfg = m.config;
    float flag = 0;
    mech::help_menu(mech::session().program_name, cfg, unit_label_count, flag);
    mech::set_default_colours(cfg.monitor_type);
    if (flag == 1) {
        pc::cls();
        pc::locate(10, 5);
        pc::println("Angle Modulo cannot be changed in this program");
        mech::press_any_key();
    }
}

// The number is compared as typed, without rounding: 2.5 or 9 matches no item, and the pass ends
// with nothing run.
void run_choice(float choice) {
    if (choice == 1) six_bar_input_menu();
    else if (choice == 2) display_and_save();
    else if (choice == 3) six_bar_calculate();
    else if (choice == 4) six_bar_print_menu();
    else if (choice == 5) six_bar_plot_menu();
    else if (choice == 6) six_bar_animate();
    else if (choice == 7) help_item();
}

}  // namespace

// One round of the menu; the repetition lies with the caller. Date and time are taken anew each
// time.
void six_bar_menu_pass() {
    SixBarModule& m = hx();
    const mech::ColourScheme& c = mech::colours();
    m.identity.date = platform::clock_date();
    m.identity.time = platform::clock_time();
    if (m.config.screen_mode != "C") mech::set_console_colours(c.menu_colour, c.background_colour);
    // An item that ended while printing elsewhere would otherwise still have its destination in
    // force when the menu is drawn.
    mech::print_to_screen(m.output_destination);
    show_main_menu();
    const std::string answer = pc::input_text("   CHOICE ? ", false);
    const float choice = static_cast<float>(platform::text_to_number(answer));
    // Return alone is the request to quit. The program ends inside this call if the user confirms;
    // otherwise the pass carries on.
    if (answer.empty()) mech::confirm_quit(mech::session().program_name, m.config.screen_mode);
    // Switches from the menu colour to the text colour before the chosen item draws its own
    // screen.
    if (m.config.screen_mode != "C") mech::set_console_colours(c.text_colour, c.background_colour);
    run_choice(choice);
}

// Start-up runs once, outside the repeated passes, so a return to the menu does not reset the
// design or the user's entries.
void six_bar_main_menu() {
    start_up();
    mech::run_main_menu_passes(main_trap(), six_bar_menu_pass);
}

}  // namespace hexrik
