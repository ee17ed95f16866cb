// The data listing of DISPLAY/SAVE (main menu item 2, and after every new design
// from the input menu) on the output channel: to the screen, the printer or a
// report file ("DT4"). Beside a report file it also writes the design file ("IP4")
// and the five-bar export ("IP5") with the same drive, directory and name.
#include <string>

#include "common/design_file_io.h"
#include "common/numeric.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/design_file.h"
#include "quadrik/error_trap.h"
#include "quadrik/five_bar_export.h"
#include "quadrik/menu_items.h"

namespace quadrik {

namespace {

using mech::degrees_per_radian;
constexpr int output_channel = 1;

platform::Channels& channels() { return platform::machine().channels; }

// The lines of the listing, each one write of the output job through the main trap.
constexpr mech::OutputJob output{four_bar_trap_variant};

// An empty line, then 20 blanks and the line.
template <class F>
void item_line(F&& write) {
    output.line();
    output.listing_line([&](platform::Channel& c) {
        c.spaces(20);
        write(c);
    });
}

void list_links() {
    const FourBarModule& m = fb();
    const std::string length_unit = m.config.unit_labels(6);
    output.line();
    output.listing_line([&](platform::Channel& c) {
        c.spaces(20);
        c.text("Link #");
        c.spaces(12);
        c.text("Length in " + length_unit);
    });
    for (int link = 1; link <= 4; ++link) {
        output.listing_line([&](platform::Channel& c) {
            c.spaces(21);
            c.number(static_cast<float>(link));
            c.spaces(14);
            c.number(mech::round2(m.four_bar_link_lengths(link)));
        });
    }
}

void list_text_with_unit(const std::string& text, const std::string& unit) {
    item_line([&](platform::Channel& c) {
        c.text(text);
        c.next_zone();
        c.text(unit);
    });
}

void list_number_with_unit(const std::string& text, float value, const std::string& unit) {
    item_line([&](platform::Channel& c) {
        c.text(text);
        c.number(value);
        c.next_zone();
        c.text(unit);
    });
}

void list_motion() {
    const FourBarModule& m = fb();
    const LinkageDesign& d = m.design;
    const mech::UnitLabels& labels = m.config.unit_labels;
    item_line([&](platform::Channel& c) {
        c.text("Coupler Pt.  = ");
        c.number(mech::round2(d.coupler_distance));
        c.text("  at ");
        c.number(mech::round2(static_cast<float>(d.coupler_angle * degrees_per_radian)));
        c.text("  " + labels(1));
    });
    item_line([&](platform::Channel& c) { c.text("Open/Crossed = " + d.assembly_text); });
    list_number_with_unit("Start Alpha2 = ", mech::round1(d.motion.alpha2), labels(3));
    list_number_with_unit("Start Omega2 = ", mech::round1(d.motion.omega2), labels(2));
    if (d.calculation_mode == 2) {
        // In a time run the range texts hold times; the crank starts at theta2 at
        // time zero.
        list_number_with_unit(
            "Start Theta2 = ",
            mech::round1(static_cast<float>(d.motion.theta2_at_time_zero * degrees_per_radian)),
            labels(1));
        list_text_with_unit("Start Time =   " + d.motion.range_start_text, "Seconds");
        list_text_with_unit("Final Time =   " + d.motion.range_final_text, "Seconds");
        list_text_with_unit("Delta Time =   " + d.motion.range_step_text, "Seconds");
    } else {
        list_text_with_unit("Start Theta2 = " + d.motion.range_start_text, labels(1));
        list_text_with_unit("Final Theta2 = " + d.motion.range_final_text, labels(1));
        list_text_with_unit("Delta Theta2 =  " + d.motion.range_step_text, labels(1));
    }
}

// The path of the design file with this extension beside the listing.
const std::string& design_file_path(const std::string& extension) {
    FourBarModule& m = fb();
    const mech::SharedSession& s = mech::session();
    m.file_path = s.drive_name + s.subdirectory_name + m.file_name + "." + extension;
    return m.file_path;
}

// After the listing: the design file and the five-bar export, unless the user gave
// up the listing (a full disk) or its file could not be opened.
void save_design_files() {
    if (!mech::close_output_job()) {
        mech::print_to_screen(fb().output_destination);
        return;
    }
    main_trap().run([] { channels().close_all(); });
    if (mech::write_file_whole(main_trap(), output_channel, design_file_path("IP4"),
                               four_bar_write_design_file) == mech::WriteOutcome::Aborted)
        return;
    const mech::WriteOutcome five_bar = mech::write_file_whole(
        main_trap(), output_channel, design_file_path("IP5"), export_five_bar_design);
    if (five_bar == mech::WriteOutcome::Aborted) return;
    if (five_bar == mech::WriteOutcome::Written) mech::press_any_key();
    mech::print_to_screen(fb().output_destination);
}

}  // namespace

void four_bar_show_design_data() {
    FourBarModule& m = fb();
    const std::string& mode = m.config.screen_mode;
    if (m.output_destination != 2) pc::cls();
    mech::print_heading_in_table_colours(m.identity.user_name, m.identity.design_number, m.version,
                                         mode);
    list_links();
    list_motion();
    mech::end_design_listing(m.output_destination, mode, four_bar_trap_variant(),
                             save_design_files);
}

}  // namespace quadrik
