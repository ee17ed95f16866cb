// INPUT of the four-bar analyser: the input menu with its nine ways to a new
// design, the keyboard dialog, and the follow-up of every new design (Grashof
// report, cognates, toggle angles, design number, data listing).
#include "quadrik/input.h"

#include <string>

#include "common/design_file_io.h"
#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/crank_runs.h"
#include "linkage/geometry.h"
#include "linkage/input_menu.h"
#include "platform/console.h"
#include "quadrik/calculate.h"
#include "quadrik/cognates.h"
#include "quadrik/design.h"
#include "quadrik/design_file.h"
#include "quadrik/error_trap.h"
#include "quadrik/examples.h"
#include "quadrik/menu_items.h"
#include "quadrik/synthesis.h"

namespace quadrik {

namespace {


// Input item 2, reading a design file: the file dialog, the open and the reader,
// then the calculation. Returns whether a design was read (the menu then goes on
// as after any new design).
bool read_design_from_file() {
    FourBarModule& m = fb();
    platform::Channels& channels = platform::machine().channels;
    // A false return here leaves before the reader has run, and the menu then returns without
    // classifying or listing a design.
    if (!mech::open_design_file_to_read(main_trap(), "IP4", m.file_name, m.file_path)) return false;
    float failure_flag = 0;
    four_bar_read_design_file(failure_flag);
    // The channels are closed and the output is put back on the screen before the flag is tested,
    // so a failed read is cleaned up in the same way as a good one.
    main_trap().run([&] { channels.close_all(); });
    mech::print_to_screen(m.output_destination);
    if (failure_flag == 1) return false;
    four_bar_calculate();
    return true;
}

// The position of each line must agree with its printed number, with the cases of the menu's
// switch and with the 9 passed as the highest answer.
const char* const menu_lines[] = {
    " 1 - TYPE link lengths from KEYBOARD",
    " 2 - READ linkage data from DISKFILE",
    " 3 - Create GRASHOF   test linkage",
    " 4 - Create HOEKENS   straight line linkage",
    " 5 - Create ROBERTS   straight line linkage",
    " 6 - Create WATTS     straight line linkage",
    " 7 - Create CHEBYCHEV straight line linkage",
    " 8 - SYNTHESIZE a linkage for multiple positions",
    " 9 - Choose a COGNATE of current linkage",
};

// The menu; 0 for an empty answer.
int choose_input_item() {
    // A zero from the numbered choice means an improper answer and draws the menu again. A
    // negative one means leaving and is turned into this function's 0.
    for (;;) {
        mech::show_input_method_menu(2, 10, 4, menu_lines);
        const int item = mech::choose_numbered_item(9);
        if (item < 0) return 0;
        if (item > 0) return item;
    }
}

void load_example(int item) {
    switch (item) {
        case 3: four_bar_load_example_testlink(); break;
        case 4: four_bar_load_example_hoeckens(); break;
        case 5: four_bar_load_example_roberts(); break;
        case 6: four_bar_load_example_watts(); break;
        case 7: four_bar_load_example_chebyshev(); break;
    }
}

}  // namespace

void four_bar_enter_design_data() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    const std::string length_unit = m.config.unit_labels(6);
    const std::string angle_unit = m.config.unit_labels(1);
    pc::cls();
    pc::spaces(20);
    pc::println("Enter Link Lengths in " + length_unit);
    const mech::ValuePrompt length_form{.indent = 20, .unit = length_unit};
    mech::ask_value("Crank ", d.l2, length_form);
    mech::ask_value("Coupler ", d.l3, length_form);
    mech::ask_value("Rocker ", d.l4, length_form);
    mech::ask_value("Ground Link ", d.l1, length_form);

    pc::cls();
    pc::locate(8);
    pc::println();
    pc::spaces(20);
    pc::println("Distance From I2,3 to Coupler Point");
    // The answer is kept as text, so that when it is taken as a number the listing text holds what
    // was typed and stays in step with the value.
    std::string answer =
        mech::ask_value_answer("Coupler Point Distance  ", d.coupler_distance, length_form);
    if (mech::take_number_answer(answer, d.coupler_distance)) d.coupler_distance_text = answer;

    // The angle is stored in radians but asked for in degrees to one decimal: 0.5 rad is offered
    // as 28.6. If the answer is not taken, the text becomes 28.6 while the stored angle keeps its
    // unrounded 0.5.
    const float degrees =
        mech::round1(static_cast<float>(d.coupler_angle * mech::degrees_per_radian));
    d.coupler_angle_text = platform::format_free_number(degrees);
    answer = mech::ask_value_answer("Angle Coupler Point makes with Link 3  ", degrees,
                                    {.indent = 20, .unit = angle_unit});
    if (mech::take_number_answer(answer, d.coupler_angle, mech::degrees_per_radian))
        d.coupler_angle_text = answer;
    // The lengths go in as crank, coupler, rocker and then ground, so l1 comes fourth.
    mech::store_link_lengths(d.l2, d.l3, d.l4, d.l1, d.coupler_distance, m.four_bar_link_lengths);
}

// Expects the link lengths and the coupler distance to be in the design already; what it adds is
// the rounding, the texts and the crank range.
void four_bar_take_synthesis_result() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    const SynthesisData& s = d.synthesis;
    const float t1 = s.theta2_first, t2 = s.theta2_last, delta = s.coupler_angle_deg;
    // Value and text are rounded separately from the same degrees: 35 gives 0.61 rad, which is
    // about 34.95 degrees, while the text still reads 35.
    d.coupler_angle = mech::round2(static_cast<float>(delta / mech::degrees_per_radian));
    d.coupler_angle_text = platform::format_free_number(mech::round2(delta));
    d.coupler_distance = mech::round2(d.coupler_distance);
    d.coupler_distance_text = platform::format_free_number(d.coupler_distance);
    d.motion.range_start_text = platform::format_free_number(mech::round0(t1));
    d.motion.range_final_text = platform::format_free_number(mech::round0(t2));
    // Type 1 steps over the whole span, the other types over half of it. From 20 to 80 degrees the
    // step is 60, or 30 with a stop at 50. A last angle below the first gives a negative step.
    const double span = static_cast<double>(t2) - t1;
    const float step = mech::round2(static_cast<float>(m.synthesis_type == 1 ? span : span / 2));
    d.motion.range_step_text = platform::format_free_number(mech::round0(step));
    mech::remember_crank_angle_step(d.motion.range_step_text, m.crank_angle_step_text);
    // Type 4 is the one that makes the synthesis circles available to plot item 9.
    if (m.synthesis_type == 4) m.circles_available_flag = 1;
    mech::store_link_lengths(d.l2, d.l3, d.l4, d.l1, d.coupler_distance, m.four_bar_link_lengths);
    // Results of the previous design no longer apply; the plot and print menus refuse to work
    // while this flag is 0.
    m.results_valid_flag = 0;
}

void four_bar_input_menu() {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    const int item = choose_input_item();
    if (item == 0) return;
    // This must come before the switch, because taking over a type 4 synthesis sets the flag
    // again.
    m.circles_available_flag = 0;
    switch (item) {
        case 1:
            four_bar_enter_design_data();
            m.results_valid_flag = 0;
            break;
        case 2:
            if (!read_design_from_file()) return;
            break;
        case 3:
        case 4:
        case 5:
        case 6:
        case 7:
            load_example(item);
            d.calculation_mode = 3;
            four_bar_calculate_crank_angles();
            break;
        case 8:
            // A synthesis that found no linkage keeps the design as it was.
            if (!synthesis_menu(m.config.unit_labels(6), m.synthesis_type)) return;
            four_bar_take_synthesis_result();
            break;
        case 9: four_bar_choose_cognate(); break;
    }
    // Every item that reaches this point is classified, a chosen cognate included, since the
    // toggle report below depends on the flag.
    mech::classify_grashof(d.l2, d.l3, d.l4, d.l1, d.coupler_distance, m.four_bar_link_lengths,
                           d.grashof_flag);
    // Item 9 picks from the cognates of the current linkage, so that set is left alone; any other
    // item brings a new linkage and needs a new set.
    if (item != 9) four_bar_refresh_cognates();
    if (d.grashof_flag == "N") {
        float toggle1 = 0, toggle2 = 0;
        mech::report_toggle_angles(m.four_bar_link_lengths, toggle1, toggle2);
    }
    // The number goes up once for each completed input; the early returns above leave it
    // unchanged. The listing follows so that it runs with the new number in place.
    m.identity.design_number =
        static_cast<float>(static_cast<double>(m.identity.design_number) + 1);
    four_bar_show_design_data();
}

}  // namespace quadrik
