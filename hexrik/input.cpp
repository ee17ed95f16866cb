// INPUT of the six-bar analyser: the input menu with its seven ways to a new
// design, the keyboard dialog, and the follow-up of every new design (listing,
// stage-one Grashof report, the examples' calculation, design number). Called by
// the main menu.
#include <string>

#include "common/design_file_io.h"
#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "hexrik/calculate.h"
#include "hexrik/design.h"
#include "hexrik/design_file.h"
#include "hexrik/error_trap.h"
#include "hexrik/examples.h"
#include "hexrik/input.h"
#include "hexrik/menu_items.h"
#include "hexrik/solver.h"
#include "linkage/input_menu.h"
#include "platform/console.h"

namespace hexrik {

namespace {

using mech::degrees_per_radian;

// The value prompt of the keyboard dialog: the prompt after 20 blanks.
const mech::ValuePrompt keyboard_form{.indent = 20};

// The prompt displays shown, while the answer goes to value. Keeping them apart lets a caller
// display a rounded number without rounding the stored one beforehand.
void ask_length(const std::string& prompt, float& value, float shown) {
    mech::take_number_answer(mech::ask_value_answer(prompt, shown, keyboard_form), value);
}

void ask_length(const std::string& prompt, float& value) { ask_length(prompt, value, value); }

// An angle in radians, asked in degrees.
void ask_angle(const std::string& prompt, float& radians) {
    // Only the displayed number is rounded; the stored angle is handed on unrounded. The
    // conversion factor goes with the answer, so 45 typed here is stored as about 0.7854 radians.
    const float shown = mech::round1(static_cast<float>(radians * degrees_per_radian));
    mech::take_number_answer(mech::ask_value_answer(prompt, shown, keyboard_form), radians,
                             degrees_per_radian);
}

// The type question until the stored type is "W" or "S".
void ask_type(std::string& type) {
    // An empty answer keeps the stored type, so Enter is enough when it is already W or S. Another
    // answer such as x is stored for the moment, fails the test at the end and brings the question
    // back.
    for (;;) {
        pc::cls();
        pc::locate(4, 10);
        mech::accepts_text(type);
        pc::locate(10, 15);
        const std::string answer = pc::input_text("Watts Linkage (w) or Stephensons (s) ");
        if (!answer.empty()) type = answer;
        if (type == "w" || type == "W") type = "W";
        if (type == "s" || type == "S") type = "S";
        if (type == "W" || type == "S") return;
    }
}

void heading(const std::string& text) {
    pc::cls();
    pc::spaces(20);
    pc::println(text);
}

void coupler_heading(const std::string& text) {
    pc::cls();
    pc::locate(8);
    pc::println();
    pc::spaces(20);
    pc::println(text);
}

// Input item 2: the file dialog, the open and the reader, then CALCULATE.
// Returns whether a design was read.
bool read_design_from_file() {
    SixBarModule& m = hx();
    platform::Channels& channels = platform::machine().channels;
    // Nothing has been read yet at this point, so giving up here leaves the design and its results
    // as they were.
    if (!mech::open_design_file_to_read(main_trap(), "IP6", m.file_name, m.file_path)) return false;
    float failure_flag = 0;
    six_bar_read_design_file(failure_flag);
    // Closing comes before the flag is tested, so that a refused file is closed too and the output
    // is back on the screen on both paths.
    main_trap().run([&] { channels.close_all(); });
    mech::print_to_screen(m.output_destination);
    if (failure_flag == 1) return false;
    // A design from a file is calculated here, before it is listed; the keyboard design is not
    // calculated by the input menu at all, and the examples only after their listing.
    six_bar_calculate();
    return true;
}

// The numbers are part of the texts. A new line also needs the limit in choose_input_item, a case
// in load_example, and a look at six_bar_input_menu, which treats 3 and above as examples.
const char* const menu_lines[] = {
    " 1 - TYPE DATA from KEYBOARD",
    " 2 - READ DATA from DISKFILE",
    " 3 - Create HEXRIK Test Linkage",
    " 4 - Create SINGLE DWELL linkage",
    " 5 - Create DOUBLE DWELL linkage",
    " 6 - Create ROBERTS straight line linkage",
    " 7 - Create WATTS   straight line linkage",
};

// The menu; 0 for an empty answer.
int choose_input_item() {
    for (;;) {
        mech::show_input_method_menu(3, 8, 6, menu_lines);
        const int item =
            mech::choose_numbered_item(7, {.refusal = mech::MenuRefusal::message_and_key_wait});
        // A negative item is the empty answer and leaves the menu; zero is a refused answer, which
        // falls through and shows the menu again.
        if (item < 0) return 0;
        if (item > 0) return item;
    }
}

void load_example(int item) {
    switch (item) {
        case 3: six_bar_load_example_watt_two_coupler_curves(); break;
        case 4: six_bar_load_example_single_dwell(); break;
        case 5: six_bar_load_example_stephenson_double_dwell(); break;
        case 6: six_bar_load_example_watt_roberts_stage(); break;
        case 7: six_bar_load_example_watt_watts_stage(); break;
    }
}

}  // namespace

// Each answer goes straight into the shared design, so there is no way back to the former values
// once the dialog has begun. The derived data is rebuilt once, after the last answer, and until
// then it still belongs to the former design.
void six_bar_enter_design_data() {
    TwoStageDesign& d = hx().design;
    ask_type(d.six_bar_type);
    const bool watt = d.six_bar_type == "W";

    heading("LINK LENGTHS for First Stage QUADRIK");
    ask_length("Crank Length ", d.l2);
    ask_length("First Coupler Length ", d.l3);
    ask_length("First Rocker Length ", d.l4);
    ask_length("Ground Link Length (I2,1 - I4,1) ", d.l1);

    heading("LINK LENGTHS for Second Stage QUADRIK");
    // Only a Watt linkage has a second crank on link 4. For a Stephenson the two values are
    // skipped and keep what they held.
    if (watt) {
        ask_length("Second CRANK Length (on Link 4) ", d.l4_prime);
        ask_angle("Angle I 4,5 makes with Link 4 - (in Degrees) ", d.delta4);
    }
    ask_length("Second COUPLER Length (Link 5) ", d.l5);
    ask_length("Second ROCKER Length (Link 6) ", d.l6);

    coupler_heading("Distance from I2,3 to Link 3's Coupler Point");
    ask_length("First Coupler Point Distance  ", d.p3);
    ask_angle("Angle 1st Coupler Point Makes with Link 3 -  (in Deg) ", d.delta3);

    // The second coupler link starts at a different joint in the two types, so the distance asked
    // for is measured from I4,5 or from I3,5.
    coupler_heading(watt ? "Distance from I4,5 to Link 5's Coupler Point"
                         : "Distance from I3,5 to Link 5's Coupler Point");
    ask_length("Second Coupler Point Distance  ", d.p5, mech::round1(d.p5));
    ask_angle("Angle 2nd Coupler Point Makes with Link 5 -  (in Deg) ", d.delta5);

    pc::cls();
    pc::locate(8);
    ask_length("X component of I 6,1 ", d.x6);
    ask_length("Y component of I 6,1 ", d.y6);
    six_bar_derive_design_data();
}

// All accepted choices meet at the listing and the stage-one report; an empty answer or a file
// that was not read returns before that, leaving the design number unchanged.
void six_bar_input_menu() {
    SixBarModule& m = hx();
    const int item = choose_input_item();
    if (item == 0) return;
    if (item == 1) {
        six_bar_enter_design_data();
        // The stored results belong to the design before the dialog. Clearing the flag makes the
        // plot menu refuse to draw them until a calculation has been run.
        m.results_valid_flag = 0;
    } else if (item == 2) {
        if (!read_design_from_file()) return;
    } else {
        load_example(item);
    }
    six_bar_show_design_data();
    six_bar_report_stage_one_grashof();
    if (item >= 3) {
        m.design.calculation_mode = 3;
        six_bar_calculate_crank_angles();
    }
    // Raised last, so the listing above still carries the current number and the next new design
    // gets the following one.
    m.identity.design_number =
        static_cast<float>(static_cast<double>(m.identity.design_number) + 1);
}

}  // namespace hexrik
