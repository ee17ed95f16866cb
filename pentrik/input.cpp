// INPUT of the geared five-bar analyser: the input menu with its four ways to a
// new design (keyboard, design file, the two examples), the keyboard dialog with
// its Grashof note, and the calculation that follows a file or an example.
#include <string>

#include "common/design_file_io.h"
#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "pentrik/calculate.h"
#include "pentrik/design.h"
#include "pentrik/design_file.h"
#include "pentrik/error_trap.h"
#include "pentrik/examples.h"
#include "pentrik/menu_items.h"
#include "platform/console.h"

namespace pentrik {

namespace {

const char* const menu_lines[] = {
    " 1 - TYPE link lengths from KEYBOARD",
    " 2 - READ link lengths from DISKFILE",
    " 3 - Create Test Linkage with Gear Ratio = - 1",
    " 4 - Create Test Linkage with Gear Ratio = + 3",
};

// The menu; 0 for an empty answer.
int choose_input_item() {
    for (;;) {
        pc::cls();
        pc::locate(4, 10);
        pc::print("SELECT INPUT METHOD");
        for (int k = 0; k < 4; ++k) {
            pc::locate(8 + 2 * k, 14);
            pc::print(menu_lines[k]);
        }
        const int item = mech::choose_numbered_item(4);
        if (item < 0) return 0;
        if (item > 0) return item;
    }
}

// Input item 2: the file dialog, the open and the reader. True when a design was
// read whole and taken over.
bool read_design_from_file() {
    FiveBarModule& m = gm();
    platform::Channels& channels = platform::machine().channels;
    if (!mech::open_design_file_to_read(main_trap(), "IP5", m.file_name, m.file_path)) return false;
    float failure_flag = 0;
    five_bar_read_design_file(failure_flag);
    main_trap().run([&] { channels.close_all(); });
    mech::print_to_screen(m.output_destination);
    if (failure_flag == 1) {
        m.results_valid_flag = 0;
        return false;
    }
    return true;
}

// The value prompt of the keyboard dialog: the prompt after 20 blanks.
const mech::ValuePrompt keyboard_form{.indent = 20};

// An angle asked in degrees and kept in radians; the answer as typed.
std::string ask_angle(const std::string& prompt, float& radians) {
    const double deg = gm().degrees_per_radian;
    const std::string answer = mech::ask_value_answer(
        prompt, static_cast<float>(static_cast<double>(radians) * deg), keyboard_form);
    mech::take_number_answer(answer, radians, deg);
    return answer;
}

void enter_links() {
    GearedDesign& d = gm().design;
    pc::cls();
    pc::spaces(20);
    pc::println("LINK LENGTHS");
    mech::ask_value("DRIVER CRANK ", d.l2, keyboard_form);
    mech::ask_value("FIRST COUPLER ", d.l3, keyboard_form);
    mech::ask_value("SECOND COUPLER ", d.l4, keyboard_form);
    mech::ask_value("DRIVEN CRANK ", d.l5, keyboard_form);
    mech::ask_value("GROUND   ", d.l1, keyboard_form);
    five_bar_fill_link_lengths();
}

void enter_coupler_point() {
    GearedDesign& d = gm().design;
    pc::cls();
    pc::locate(8);
    pc::println();
    pc::spaces(20);
    pc::println("DISTANCE FROM I2,3 TO CPLR POINT");
    d.coupler_distance_text = platform::format_free_number(d.coupler_distance);
    std::string answer =
        mech::ask_value_answer("COUPLER POINT DISTANCE  ", d.coupler_distance, keyboard_form);
    if (mech::take_number_answer(answer, d.coupler_distance)) d.coupler_distance_text = answer;
    answer = ask_angle("ANGLE COUPLER POINT MAKES WITH LINK 3 -  (IN DEG) ", d.coupler_angle);
    if (!answer.empty()) d.coupler_angle_text = answer;
    five_bar_fill_link_lengths();
}

void enter_gears() {
    GearedDesign& d = gm().design;
    pc::cls();
    pc::locate(8);
    pc::spaces(20);
    pc::println("INPUT GEAR DIA. / OUTPUT GEAR DIA.");
    pc::println();
    pc::spaces(20);
    pc::println("Is Negative Unless you use an IDLER GEAR");
    mech::ask_value("Gear Ratio with Algebraic Sign ", d.gear_ratio, keyboard_form);
    ask_angle("PHASE ANGLE OF DRIVEN GEAR  (IN DEG) ", d.phase);
}

// Whether the ungeared chain is a Grashof double crank.
void show_grashof_note() {
    const FiveBarModule& m = gm();
    const GearedDesign& d = m.design;
    pc::cls();
    if (m.config.screen_mode != "C")
        mech::set_console_colours(mech::colours().menu_colour, mech::colours().background_colour);
    pc::locate(8);
    pc::println();
    pc::println();
    pc::println();
    const double outer = static_cast<double>(d.l1) + d.l2 + d.l5;
    const double couplers = static_cast<double>(d.l3) + d.l4;
    auto line = [](const std::string& text) {
        pc::tab(5);
        pc::println(text);
    };
    if (outer > couplers) {
        line("Your current (ungeared) Pentrik chain is NOT Grashof");
        pc::println();
        line("Depending on your choice of gear ratio and phase angle");
        line("it may or may not be capable of full rotation of the gears");
        pc::println();
        line("The CALCULATE routine will check this situation for you");
    } else {
        line(std::string("Your current Geared Pentrik chain IS a") +
             (outer == couplers ? " Special Case" : "") + " GRASHOF double crank");
    }
    mech::press_any_key();
}

}  // namespace

void five_bar_enter_design_data() {
    enter_links();
    enter_coupler_point();
    enter_gears();
    show_grashof_note();
}

void five_bar_input_menu() {
    FiveBarModule& m = gm();
    const int item = choose_input_item();
    if (item == 0) return;
    if (item == 1) {
        five_bar_enter_design_data();
        m.results_valid_flag = 0;
        m.identity.design_number =
            static_cast<float>(static_cast<double>(m.identity.design_number) + 1);
        m.must_reinput_flag = 0;
        return;
    }
    if (item == 2 && !read_design_from_file()) return;
    if (item == 3) five_bar_load_example_simple_coupler_curve();
    if (item == 4) five_bar_load_example_complex_coupler_curve();
    // New input: the calculation that follows decides again whether the links connect.
    m.must_reinput_flag = 0;
    five_bar_rerun_calculation();
}

}  // namespace pentrik
