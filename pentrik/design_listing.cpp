// The data listing of DISPLAY/SAVE (main menu item 2) on the output channel: to
// the screen, the printer or a report file ("DT5"). Beside a report file it also
// writes the design file ("IP5") with the same drive, directory and name.
#include <string>
#include <type_traits>

#include "common/design_file_io.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "pentrik/design.h"
#include "pentrik/design_file.h"
#include "pentrik/error_trap.h"
#include "pentrik/menu_items.h"
#include "platform/console.h"

namespace pentrik {

namespace {

constexpr int output_channel = 1;

platform::Channels& channels() { return platform::machine().channels; }

// The lines of the listing, each one write of the output job through the main trap.
constexpr mech::OutputJob output{five_bar_trap_variant};

// An empty line, then 20 blanks, the text, the item in a 14-column field and the unit.
template <class T>
void item_line(const std::string& text, const T& item, const std::string& unit) {
    output.line();
    output.listing_line([&](platform::Channel& c) {
        c.spaces(20);
        c.text(text);
        if constexpr (std::is_same_v<T, float>) c.number(item);
        else c.text(item);
        c.next_zone();
        c.text(unit);
    });
}

void list_links() {
    const FiveBarModule& m = gm();
    output.line();
    output.listing_line([&](platform::Channel& c) {
        c.spaces(20);
        c.text("Link #");
        c.spaces(12);
        c.text("Length in " + m.config.unit_labels(6));
    });
    for (int link = 1; link <= 5; ++link) {
        output.listing_line([&](platform::Channel& c) {
            c.spaces(21);
            c.number(static_cast<float>(link));
            c.spaces(14);
            c.number(m.five_bar_link_lengths(link));
        });
    }
}

void list_geometry() {
    const FiveBarModule& m = gm();
    const GearedDesign& d = m.design;
    const double deg = m.degrees_per_radian;
    const mech::UnitLabels& labels = m.config.unit_labels;
    output.line();
    output.listing_line([&](platform::Channel& c) {
        c.spaces(20);
        c.text("Coupler Pt.  = ");
        c.number(d.coupler_distance);
        c.text("  at ");
        c.number(mech::round1(static_cast<float>(d.coupler_angle * deg)));
        c.text("  " + labels(1));
    });
    output.listing_line([&](platform::Channel& c) {
        c.spaces(20);
        c.text("Open/Crossed = " + d.assembly_text);
    });
    output.listing_line([&](platform::Channel& c) {
        c.spaces(20);
        c.text("Gear Ratio   = ");
        c.number(d.gear_ratio);
        c.text("    Phase Angle = ");
        c.number(static_cast<float>(d.phase * deg));
        c.text("  " + labels(1));
    });
}

void list_motion() {
    const FiveBarModule& m = gm();
    const GearedDesign& d = m.design;
    const mech::UnitLabels& labels = m.config.unit_labels;
    item_line("Start Alpha2 = ", d.motion.alpha2, labels(3));
    item_line("Start Omega2 = ", d.motion.omega2, labels(2));
    if (d.calculation_mode == 2) {
        // the range texts of a time run hold the times: the start angle is the
        // crank angle at time zero
        const float start = mech::round2(static_cast<float>(
            static_cast<double>(d.motion.theta2_at_time_zero) * m.degrees_per_radian));
        item_line("Start Theta2 =  ", start, labels(1));
        item_line("Start Time =    ", d.motion.range_start_text, std::string("Seconds"));
        item_line("Final Time =    ", d.motion.range_final_text, std::string("Seconds"));
        item_line("Delta Time =   ", d.motion.range_step_text, std::string("Seconds"));
    } else {
        item_line("Start Theta2 =  ", d.motion.range_start_text, labels(1));
        item_line("Final Theta2 =   ", d.motion.range_final_text, labels(1));
        item_line("Delta Theta2 =   ", d.motion.range_step_text, labels(1));
    }
}

// The design file beside the report file: same drive, directory and name; not
// when the user gave up the listing (a full disk) or its file could not be opened.
void save_beside_report() {
    FiveBarModule& m = gm();
    if (!mech::close_output_job()) {
        mech::print_to_screen(m.output_destination);
        return;
    }
    const mech::SharedSession& s = mech::session();
    m.file_path = s.drive_name + s.subdirectory_name + m.file_name + ".IP5";
    main_trap().run([] { channels().close_all(); });
    const mech::WriteOutcome outcome =
        mech::write_file_whole(main_trap(), output_channel, m.file_path, five_bar_save_design_file);
    if (outcome == mech::WriteOutcome::Aborted) return;
    if (outcome == mech::WriteOutcome::Written) mech::press_any_key();
    mech::print_to_screen(m.output_destination);
}

}  // namespace

void five_bar_show_design_data() {
    FiveBarModule& m = gm();
    const mech::ColourScheme& colours = mech::colours();
    const std::string& mode = m.config.screen_mode;
    pc::cls();
    mech::print_heading_in_table_colours(m.identity.user_name, m.identity.design_number, m.version,
                                         mode);
    list_links();
    list_geometry();
    list_motion();
    if (m.output_destination == 0) mech::wait_for_key();
    else if (m.output_destination == 2) save_beside_report();
    if (mode != "C") mech::set_console_colours(colours.text_colour, colours.background_colour);
}

}  // namespace pentrik
