// The setup listing (speed, lift span, segment count and the segment table) on
// channel 1, main item 2 that routes it, and the design file written beside a
// listing that went to a disk file.
#include "lobriks/listing.h"

#include "common/design_file_io.h"
#include "common/error_trap.h"
#include "common/output.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "lobriks/design.h"
#include "lobriks/design_file.h"
#include "lobriks/dialogs.h"
#include "lobriks/print_heading.h"
#include "lobriks/segment_motion.h"
#include "platform/console.h"

namespace lobriks {

namespace {

// Writes one indented line; the text after the number carries the unit, or is empty for a plain
// count.
void listing_item(const char* text, float value, const std::string& after) {
    out_line([&](platform::Channel& c) {
        c.spaces(10);
        c.text(text);
        c.number(value);
        c.text(after);
    });
}

void save_design_file() {
    CamModule& m = cam();
    const mech::SharedSession& s = mech::session();
    m.file_path = s.drive_name + s.subdirectory_name + m.design_file_name + ".CAM";
    // The listing is still open at this point, so its channel is closed before the design file is
    // written.
    main_trap().run([] { pc::m().channels.close_all(); });
    const mech::WriteOutcome outcome = mech::write_file_whole(main_trap(), 1, m.file_path, [] {
        return cam_write_design_file(max_conditions, cam_angle_steps);
    });
    // The pause comes only after a successful write; output goes back to the screen whatever the
    // outcome.
    if (outcome == mech::WriteOutcome::Written) mech::press_any_key();
    mech::print_to_screen(m.output_destination);
}

}  // namespace

// Writes the same listing for each destination and differs only in how it ends: 0 waits for a key,
// 1 ends the page, 2 adds the design file.
void cam_show_design_data(float clear_flag) {
    CamModule& m = cam();
    const CamDesign& d = m.design;
    const mech::ColourScheme& c = mech::colours();
    sidebar_colours();
    print_cam_heading(clear_flag);
    out_line([](platform::Channel&) {});
    out_line([](platform::Channel&) {});
    listing_item("Camshaft Constant Omega = ", d.omega, "  Radians/Sec");
    listing_item("Calculated Maximum Lift = ", d.lift_span, "   " + m.config.unit_labels(1));
    listing_item("Number of Cam Segments  = ", d.segment_count, "");
    out_line([](platform::Channel&) {});
    show_segment_table();
    out_line([](platform::Channel&) {});
    mech::print_table_title(m.config.screen_mode);
    if (m.output_destination == 0) {
        mech::wait_for_key();
    } else if (m.output_destination == 1) {
        mech::print_table_title(m.config.screen_mode);
        // The form feed ends the page, so that the next output starts on a new one.
        out_line([](platform::Channel& ch) { ch.text("\f"); });
    } else if (m.output_destination == 2) {
        // Must come after the last listing line, because save_design_file closes all channels.
        save_design_file();
    }
    // Undoes the sidebar colours set before the heading.
    mech::restore_text_colours(m.config.screen_mode, c.text_colour, c.background_colour);
    mech::compact_memory();
}

void cam_display_and_save() {
    CamModule& m = cam();
    // When no output was opened, nothing is listed or saved.
    if (!open_cam_output("MAC")) return;
    // The clear flag is 0 only when the listing goes to a disk file.
    cam_show_design_data(m.output_destination != 2 ? 1 : 0);
    mech::print_to_screen(m.output_destination);
}

void show_listing_after_input() { cam_show_design_data(1); }

}  // namespace lobriks
