// The cam designer's shell: start-up in its fixed order, the ten-item main menu
// and the quit prompt. A trap's "return to main menu" during start-up leaves out
// only the title, the configuration and the banner still to come: the colours,
// the traps, the name, the design number and the start values are set up in any
// case. Entered from main.cpp.
#include "lobriks/shell.h"

#include "common/config.h"
#include "common/error_trap.h"
#include "common/help.h"
#include "common/output.h"
#include "common/plot_frame.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "common/start_up.h"
#include "lobriks/design.h"
#include "lobriks/error_trap.h"
#include "lobriks/forces.h"
#include "lobriks/geometry.h"
#include "lobriks/input.h"
#include "lobriks/listing.h"
#include "lobriks/plot.h"
#include "lobriks/print.h"
#include "lobriks/profile.h"
#include "lobriks/segment_motion.h"
#include "lobriks/units.h"
#include "platform/console.h"

namespace lobriks {

namespace {

// Runs first at start-up: it hides the key row, goes to screen mode 0 and points output at the
// screen before any later step prints. The same print_to_screen call is repeated at the start of
// each menu pass.
void open_screen_channel() {
    CamModule& m = cam();
    pc::m().text.set_key_row(false);
    pc::m().gfx.screen(0);
    m.file_path = "SCRN:";
    mech::print_to_screen(m.output_destination);
}

// Has to run before read_configuration, which passes the program name to read_config_file. The
// name and the profile also go into the shared session, while the version fields stay in the
// module for the banner and the menu heading.
void set_program_identity() {
    CamModule& m = cam();
    m.program_name = "LOBRIKS";
    mech::session().program_name = m.program_name;
    mech::session().profile = cam_program_profile();
    m.version = "5.3";
    m.version_date = "3/5/94";
    m.revision = "22";
}

void show_title() {
    pc::cls();
    pc::println("LOBRIKS - A program for the Design and Analysis of Cam Follower Systems");
    mech::wait_for_key();
}

// A dialog step, so it is left out when a trap cuts start-up short. set_colours_and_traps then
// works with whatever m.config already holds.
void read_configuration() {
    mech::ProgramConfig& cfg = cam().config;
    mech::read_config_file(cam().program_name, cfg, unit_label_count);
}

// Reads monitor_type and screen_mode, so it belongs after read_configuration. The default colours
// are set before restore_text_colours is given the text and background colours.
void set_colours_and_traps() {
    CamModule& m = cam();
    mech::ProgramConfig& cfg = m.config;
    const mech::ColourScheme& c = mech::colours();
    mech::set_default_colours(cfg.monitor_type);
    // Label 0 is the unit of the result named Angle. It is set here because the units dialog fills
    // only labels 1..n and leaves element 0 alone.
    cfg.unit_labels(0) = "Degrees";
    mech::text_row_offset(cfg.screen_mode, m.text_row_offset);
    mech::restore_text_colours(cfg.screen_mode, c.text_colour, c.background_colour);
    install_cam_error_trap();
    install_camsubs_error_trap();
    mech::install_error_trap();
    install_portsubs_error_trap();
    mech::compact_memory();
    // A starting value only; ask_user later stores the user's answer less one.
    m.design_number = 1;
}

// Shows the version fields, so set_program_identity must have run. The last text is on row 17, and
// ask_user puts its questions below it.
void show_banner() {
    const CamModule& m = cam();
    pc::cls();
    pc::locate(6, 10);
    pc::print("                  Program LOBRIKS");
    pc::locate(8, 10);
    pc::print("             Cam Designer and Analyser");
    pc::locate(17, 10);
    pc::print("         Version " + m.version + "  Rev " + m.revision + "  " + m.version_date);
}

// Asks for the name until it is not empty. A name already held skips the loop, so running start-up
// again asks only for the design number.
void ask_user() {
    CamModule& m = cam();
    while (m.user_name.empty()) {
        pc::println();
        pc::println();
        pc::println();
        pc::tab(15);
        m.user_name = pc::input_text("Please Enter Your Name ");
    }
    pc::println();
    pc::tab(15);
    const double answer = pc::input_number("Enter Design Number for this design ");
    // The number is stored one lower than typed: an answer of 5 gives 4. The subtraction is handed
    // to the main trap as a function, so it is evaluated under that trap's control.
    main_trap().assign(m.design_number, [&] { return answer - 1; });
}

void show_main_menu() {
    const CamModule& m = cam();
    static const char* const items[] = {" 1 - INPUT            problem setup data",
                                        " 2 - DISPLAY/SAVE     problem setup data",
                                        " 3 - COMPUTE          s-v-a-j for cam program",
                                        " 4 - PRINT            any of the results",
                                        " 5 - PLOT             any of the results",
                                        " 6 - COMPUTE          pressure angles",
                                        " 7 - COMPUTE          radius of curvature",
                                        " 8 - COMPUTE          dynamic force and torque",
                                        " 9 - DRAW             the cam profile ",
                                        "10 - HELP"};
    pc::cls();
    pc::locate(1, 9);
    pc::print(" Main Menu - Program LOBRIKS  Version " + m.version + "  Rev " + m.revision + "  " +
              m.version_date);
    pc::locate(2, 9);
    pc::print(std::string(60, '-'));
    // Items sit on every second row: k = 0 gives row 3 and k = 9 gives row 21, which leaves row 23
    // for the quit line. The bound of 10 must match the length of items.
    for (int k = 0; k < 10; ++k) {
        pc::locate(3 + 2 * k, 16);
        pc::print(items[k]);
    }
    pc::locate(23, 13);
    pc::print("<Ret> - QUIT      the Program");
    // Leaves the cursor after the quit text, where cam_menu_pass then prints its CHOICE prompt.
    pc::locate(23, 52);
}

// The row offset is worked out again from screen_mode once the help menu, which is handed the
// configuration, has returned.
void help_item() {
    CamModule& m = cam();
    mech::ProgramConfig& cfg = m.config;
    mech::help_menu(m.program_name, cfg, unit_label_count, cfg.program_parameter);
    mech::text_row_offset(cfg.screen_mode, m.text_row_offset);
}

// The choice is compared with whole numbers, so 2.5, 0 or 11 matches no branch and returns at
// once; the next pass then simply shows the menu again. After an item has run, memory is
// compacted.
void run_choice(float choice) {
    if (choice == 1) {
        cam_input_menu();
    } else if (choice == 2) {
        cam_display_and_save();
    } else if (choice == 3) {
        compute_segment_motion();
    } else if (choice == 4) {
        cam_print_menu();
    } else if (choice == 5) {
        cam_plot_menu();
    } else if (choice == 6) {
        compute_pressure_angle_item();
        // The next menu pass clears the screen, so items 6 and 7 wait for a key here to keep their
        // output readable.
        mech::press_any_key();
    } else if (choice == 7) {
        compute_curvature_item();
        mech::press_any_key();
    } else if (choice == 8) {
        compute_follower_forces();
    } else if (choice == 9) {
        draw_cam_profile();
    } else if (choice == 10) {
        help_item();
    } else {
        return;
    }
    mech::compact_memory();
}

}  // namespace

const mech::ProgramProfile& cam_program_profile() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The lambda ignores its float argument, as the cam labels do not need it.
    static const mech::ProgramProfile profile{
        .set_unit_labels = [](mech::UnitLabels& labels, int n,
                              float&) { mech::set_cam_unit_labels(labels, n); },
    };
    return profile;
}

// Fills the name tables and puts the segments, omega and drive at their start values. The index
// bases differ: result names run 0..10, motion names 1..7 and the short names 0..3.
void init_cam_tables() {
    CamModule& m = cam();
    static const char* const results[] = {"Angle",
                                          "Displacement",
                                          "Velocity",
                                          "Acceleration",
                                          "Jerk",
                                          "Pressure Angle",
                                          "Radius of Curvature",
                                          "Dynamic Force",
                                          "Camshaft Torque",
                                          "s - v - a - j",
                                          "Press Ang & Rad Curve"};
    for (int k = 0; k <= 10; ++k) m.result_names(k) = results[k];
    static const char* const motions[] = {"SimpHarm", "Cycloid", "Modsine", "ModTrap",
                                          "ModHarm",  "Poly",    "Dwell"};
    // The table starts at 1 but the array at 0, hence k - 1: motion 1 is SimpHarm and motion 7 is
    // Dwell.
    for (int k = 1; k <= 7; ++k) m.motion_function_names(k) = motions[k - 1];
    static const char* const shorts[] = {"Disp", "Veloc", "Accel", "Jerk"};
    for (int k = 0; k <= 3; ++k) m.svaj_short_names(k) = shorts[k];
    for (int seg = 1; seg <= max_segments; ++seg) {
        m.segments.offset(seg) = 0;
        m.segments.lift(seg) = 0;
    }
    m.design.omega = 1;
    mech::session().drive_name = "C:";
    mech::session().subdirectory_name = "";
}

// Resets the flags and the design but keeps the configuration, apart from angle_range. The result
// tables are not cleared here; cam_dimension_result_arrays does that before start-up.
void cam_set_start_values() {
    CamModule& m = cam();
    m.flags = CamFlags{};
    m.output_destination = 0;
    m.config.angle_range = "360";
    m.design = CamDesign{};
    m.file_path = "SCRN:";
    // Must follow the assignment of a new CamDesign, which would otherwise overwrite the omega of
    // 1 set in init_cam_tables.
    init_cam_tables();
    m.design_file_name = "EX9-3";
}

void cam_dimension_result_arrays() {
    CamModule& m = cam();
    m.results.fill(0);
    m.end_values.fill(0);
    m.flywheel_torque.fill(0);
    mech::compact_memory();
    cam_main_menu();
}

// The order of the steps matters: the configuration is read by program name, the colours depend on
// the configuration, and the banner needs the version. The start values come last, just before the
// menu passes begin.
void cam_main_menu() {
    using mech::StartUpStep;
    mech::run_start_up({{StartUpStep::Always, open_screen_channel},
                        {StartUpStep::Always, set_program_identity},
                        {StartUpStep::Dialog, show_title},
                        {StartUpStep::Dialog, read_configuration},
                        {StartUpStep::Always, set_colours_and_traps},
                        {StartUpStep::Dialog, show_banner},
                        {StartUpStep::Always, ask_user},
                        {StartUpStep::Always, cam_set_start_values}});
    mech::run_main_menu_passes(main_trap(), cam_menu_pass);
}

// One pass shows the menu, takes one answer and runs it. Output is sent back to the screen first,
// so a destination chosen by an earlier item does not carry over to the menu.
void cam_menu_pass() {
    CamModule& m = cam();
    const mech::ColourScheme& c = mech::colours();
    mech::compact_memory();
    if (m.config.screen_mode != "C") mech::set_console_colours(c.menu_colour, c.background_colour);
    mech::print_to_screen(m.output_destination);
    show_main_menu();
    const std::string answer = pc::input_text("CHOICE ? ", false);
    // On an empty answer cam_confirm_quit either throws and ends the program or comes back, in
    // which case the pass ends without running an item.
    if (answer.empty()) cam_confirm_quit();
    // Done before run_choice, so that the chosen item starts in the text colours and not in the
    // menu colours.
    mech::restore_text_colours(m.config.screen_mode, c.text_colour, c.background_colour);
    if (answer.empty()) return;
    run_choice(static_cast<float>(platform::text_to_number(answer)));
}

// Only y or Y stops the program; any other answer, an empty one included, goes back to the menu
// with the text colours restored.
void cam_confirm_quit() {
    const CamModule& m = cam();
    const mech::ColourScheme& c = mech::colours();
    if (m.config.screen_mode != "C")
        mech::set_console_colours(c.sidebar_colour, c.background_colour);
    pc::cls();
    pc::locate(8);
    pc::println("    Please confirm your decision to quit - your unsaved data will be lost");
    pc::println();
    pc::println();
    const std::string answer =
        pc::input_text("    Hit <RET> To CONTINUE Execution - or < Y > To STOP Now  ", false);
    pc::println();
    if (mech::upper_case(answer) == "Y") {
        platform::Machine& pcm = pc::m();
        pcm.channels.close_all();
        pcm.gfx.screen(0);
        pc::cls();
        pcm.text.set_key_row(true);
        pc::locate(8);
        pc::println("            Type LOBRIKS to restart the program");
        pc::println();
        // Leaves the menu loop by exception, with exit code 0. The channels must be closed and the
        // key row turned back on before this, since nothing after the throw runs.
        throw platform::EndProgram{0};
    }
    mech::restore_text_colours(m.config.screen_mode, c.text_colour, c.background_colour);
}

}  // namespace lobriks
