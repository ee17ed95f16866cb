// The data listing of DISPLAY/SAVE (main menu item 2, and after every new design
// from the input menu) on the output channel: to the screen, the printer or a
// report file ("DT6"). Beside a report file it also writes the design file
// ("IP6") with the same drive, directory and name.
#include <string>

#include "common/design_file_io.h"
#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "hexrik/design.h"
#include "hexrik/design_file.h"
#include "hexrik/error_trap.h"
#include "hexrik/menu_items.h"
#include "platform/console.h"

namespace hexrik {

namespace {

using mech::degrees_per_radian;
constexpr int output_channel = 1;

platform::Channels& channels() { return platform::machine().channels; }

// The lines of the listing, each one write of the output job through the main trap.
constexpr mech::OutputJob output{six_bar_trap_variant};

// 20 blanks and the line.
template <class F>
void item_line(F&& write) {
    output.listing_line([&](platform::Channel& c) {
        c.spaces(20);
        write(c);
    });
}

float degrees(float radians) {
    return mech::round1(static_cast<float>(radians * degrees_per_radian));
}

void list_links() {
    const SixBarModule& m = hx();
    output.line();
    item_line([&](platform::Channel& c) {
        c.text("Link #");
        c.spaces(12);
        c.text("Length in " + m.config.unit_labels(6));
    });
    for (int link = 1; link <= 6; ++link) {
        output.listing_line([&](platform::Channel& c) {
            c.spaces(21);
            c.number(static_cast<float>(link));
            c.spaces(14);
            c.number(m.six_bar_link_lengths(link));
            if (link == 1) c.text("  (I 2,1 to I 4,1)");
        });
    }
    output.line();
}

// "label = length  at angle  unit".
void list_arm(const std::string& label, float length, float angle) {
    item_line([&](platform::Channel& c) {
        c.text(label);
        c.number(length);
        c.text("  at ");
        c.number(degrees(angle));
        c.text("  " + hx().config.unit_labels(1));
    });
}

void list_geometry() {
    const TwoStageDesign& d = hx().design;
    item_line([&](platform::Channel& c) {
        c.text("Instant Ctr. I 6,1 is at:  X = ");
        c.number(d.x6);
        c.text(", Y = ");
        c.number(d.y6);
    });
    if (d.six_bar_type == "W") list_arm("Instant Ctr. I 4,5 = ", d.l4_prime, d.delta4);
    output.line();
    list_arm("Coupler Pt. Link 3 = ", d.p3, d.delta3);
    list_arm("Coupler Pt. Link 5 = ", d.p5, d.delta5);
    output.line();
    item_line([&](platform::Channel& c) {
        c.text("Stage 1 is " + d.stage_one.text);
        c.spaces(5);
        c.text("Stage 2 is " + d.stage_two.text);
    });
    output.line();
}

void list_value(const std::string& label, float value, const std::string& unit) {
    item_line([&](platform::Channel& c) {
        c.text(label);
        c.number(value);
        c.next_zone();
        c.text(unit);
    });
}

void list_text(const std::string& label, const std::string& text, const std::string& unit) {
    item_line([&](platform::Channel& c) {
        c.text(label + text);
        c.next_zone();
        c.text(unit);
    });
}

void list_motion() {
    const SixBarModule& m = hx();
    const TwoStageDesign& d = m.design;
    const mech::UnitLabels& labels = m.config.unit_labels;
    list_value("Start Alpha2 = ", mech::round1(d.motion.alpha2), labels(3));
    list_value("Start Omega2 = ", mech::round1(d.motion.omega2), labels(2));
    if (d.calculation_mode == 2) {
        // In a time run the range texts hold times; the crank starts at theta2
        // at time zero.
        list_value("Start Theta2 = ", degrees(d.motion.theta2_at_time_zero), labels(1));
        list_text("Start Time =   ", d.motion.range_start_text, "Seconds");
        list_text("Final Time =   ", d.motion.range_final_text, "Seconds");
        list_text("Delta Time =   ", d.motion.range_step_text, "Seconds");
    } else {
        list_text("Start Theta2 = ", d.motion.range_start_text, labels(1));
        list_text("Final Theta2 = ", d.motion.range_final_text, labels(1));
        list_text("Delta Theta2 =  ", d.motion.range_step_text, labels(1));
    }
}

// The design file beside a report file, unless the user gave up the listing (a
// full disk) or its file could not be opened.
void save_design_file() {
    SixBarModule& m = hx();
    if (!mech::close_output_job()) {
        mech::print_to_screen(m.output_destination);
        return;
    }
    const mech::SharedSession& s = mech::session();
    m.file_path = s.drive_name + s.subdirectory_name + m.file_name + "." + "IP6";
    main_trap().run([] { channels().close_all(); });
    mech::write_file_whole(main_trap(), output_channel, m.file_path, six_bar_write_design_file);
    mech::print_to_screen(m.output_destination);
}

}  // namespace

void six_bar_show_design_data() {
    SixBarModule& m = hx();
    const std::string& mode = m.config.screen_mode;
    pc::cls();
    mech::print_heading_in_table_colours(m.identity.user_name, m.identity.design_number, m.version,
                                         mode);
    list_links();
    list_geometry();
    list_motion();
    mech::end_design_listing(m.output_destination, mode, six_bar_trap_variant(), save_design_file);
}

}  // namespace hexrik
