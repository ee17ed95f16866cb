// The input-method menu (main-menu item 1): the keyboard dialog, the reading of
// an INP design file or an example, then the derived data and the listing of the
// new design. Called by the main menu.
#include "engine/input.h"

#include "common/design_file_io.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/units.h"
#include "engine/derived_data.h"
#include "engine/design.h"
#include "engine/design_file.h"
#include "engine/design_listing.h"
#include "engine/error_trap.h"
#include "engine/examples.h"
#include "engine/keyboard_dialog.h"
#include "engine/units.h"
#include "platform/console.h"

namespace engine {

namespace {

// The dialog reads its length unit from label 1 and its mass unit from label 20, so the count has
// to reach 20.
constexpr int unit_label_count = 20;

// Input item 2: the file dialog, the open and the reader. True when a design
// was read whole and taken over.
bool read_design_from_file() {
    EngineModule& m = em();
    platform::Channels& channels = platform::machine().channels;
    // A failed open returns before the reader runs, so the caller leaves the menu with the design
    // as it was.
    if (!mech::open_design_file_to_read(main_trap(), "INP", m.file_name, m.file_path)) return false;
    engine_read_design_file();
    // The channels are closed before the verdict on the file is looked at, so an incompatible file
    // does not stay open.
    main_trap().run([&] { channels.close_all(); });
    mech::print_to_screen(m.output_destination);
    return m.design_file_incompatible == 0;
}

const char* const method_lines[] = {" 1 - TYPE data from KEYBOARD", " 2 - READ data from DISKFILE"};

// The menu; 0 for an empty answer or 0.
int choose_input_method() {
    for (;;) {
        const bool hidden = hidden_mode();
        // The limit and the extra lines below both follow the same reading of hidden_mode, so the
        // numbers accepted match the items shown.
        const int highest = hidden ? 13 : 9;
        pc::cls();
        const mech::ColourScheme& c = mech::colours();
        const std::string& mode = em().config.screen_mode;
        if (mode != "C") mech::set_console_colours(c.sidebar_colour, c.background_colour);
        pc::locate(1, 1);
        pc::print("                    Select Input Method");
        if (mode != "C") mech::set_console_colours(c.text_colour, c.background_colour);
        for (int item = 1; item <= 9; ++item) {
            // Items 1 to 9 take every second row, 3 to 19; the hidden items 10 to 13 then follow
            // closely on rows 20 to 23.
            pc::locate(1 + 2 * item, 14);
            pc::print(item <= 2 ? method_lines[item - 1] : engine_example_menu_text(item));
        }
        for (int item = 10; hidden && item <= 13; ++item) {
            pc::locate(10 + item, 14);
            pc::print(engine_example_menu_text(item));
        }
        const int item = mech::choose_numbered_item(static_cast<float>(highest),
                                                    {.refuse_fraction = true, .zero_leaves = true});
        // A negative result leaves the menu and a positive one is the item; zero falls through and
        // draws the menu again.
        if (item < 0) return 0;
        if (item > 0) return item;
    }
}

void reset_bank_numbers() {
    // All max_cylinders entries are reset, not just those in use, so banks from an earlier vee or
    // W design cannot survive into a smaller one.
    for (int c = 1; c <= max_cylinders; ++c) em().cylinder.bank_number(c) = 1;
}

}  // namespace

void engine_load_example(int item) {
    // Items 1 and 2 are not examples; they and any number above 13 match no case and change
    // nothing.
    switch (item) {
        case 3: engine_load_example_inline4_flat_crank(); break;
        case 4: engine_load_example_inline4_alternate(); break;
        case 5: engine_load_example_inline4_cross_a(); break;
        case 6: engine_load_example_inline4_cross_b(); break;
        case 7: engine_load_example_inline6(); break;
        case 8: engine_load_example_v8(); break;
        case 9: engine_load_example_w12(); break;
        case 10: engine_load_example_inline2_two_stroke(); break;
        case 11: engine_load_example_inline5(); break;
        case 12: engine_load_example_v6(); break;
        case 13: engine_load_example_opposed2(); break;
    }
}

void engine_input_menu() {
    EngineModule& m = em();
    const int choice = choose_input_method();
    if (choice == 0) return;
    if (choice == 1) {
        reset_bank_numbers();
        engine_enter_design_data();
    } else if (choice == 2) {
        // Leaving here skips the flag changes below, so an unread file does not mark new data as
        // entered.
        if (!read_design_from_file()) return;
    } else {
        reset_bank_numbers();
        engine_load_example(choice);
        mech::set_engine_unit_labels(m.config.unit_labels, unit_label_count,
                                     m.config.program_parameter, 1);
        // An earlier compressor entry leaves kind 2 and the text Pump behind, so both are set back
        // for an example.
        m.design.engine_kind = 1;
        m.design.kind_text = "Engine";
    }
    m.last_input_method = static_cast<float>(choice);
    main_trap().run_keeping([] { engine_derive_design_data(); }, m.design, m.result_cylinders);
    update_bank_angles();
    m.flags.data_entered = 1;
    // Results of the previous design no longer apply: the plot menu refuses to open until
    // calculated is set again, and result 19 waits for flywheel_done.
    m.flags.calculated = m.flags.balanced = m.flags.assembled = m.flags.flywheel_done = 0;
    // A design from a file keeps the counterweight values it has after reading.
    if (choice != 2) set_counterweight_defaults();
    mech::print_to_screen(m.output_destination);
    engine_show_design_data();
}

}  // namespace engine
