// The four-bar design file: the program's block of lines 14 to 35 (synthesis data,
// drive, subdirectory, three empty lines) around the common lines of the linkage
// layout, the reader with its version check and the writer. Called by the input
// menu (reading) and the data listing (writing).
#include "quadrik/design_file.h"

#include <string>

#include "common/design_file_io.h"
#include "common/numeric.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/calc_dialogs.h"
#include "linkage/design_file_fields.h"
#include "linkage/design_file_layout.h"
#include "linkage/geometry.h"
#include "platform/console.h"
#include "quadrik/design.h"
#include "quadrik/error_trap.h"

namespace quadrik {

namespace {


// Lines 14 to 35.
struct OwnBlock {
    // Filled apart from the design, so that a file refused halfway changes nothing in memory.
    SynthesisData synthesis;
    std::string drive_name, subdirectory_name;
};

float* synthesis_items(SynthesisData& s, int i) {
    float* items[] = {&s.p21x,
                      &s.p21y,
                      &s.p31x,
                      &s.p31y,
                      &s.alpha2,
                      &s.alpha3,
                      &s.beta2,
                      &s.beta3,
                      &s.gamma2,
                      &s.gamma3,
                      &s.o2x,
                      &s.o2y,
                      &s.o4x,
                      &s.o4y,
                      &s.theta2_first,
                      &s.theta2_last,
                      &s.coupler_angle_deg};
    return items[i];
}
constexpr int synthesis_item_count = 17;

void read_own_block(mech::DesignFileReader& in, OwnBlock& b) {
    for (int i = 0; i < synthesis_item_count; ++i) in.number(*synthesis_items(b.synthesis, i));
    in.text(b.drive_name);
    in.text(b.subdirectory_name);
    for (int i = 0; i < 3; ++i) in.skip_number();
}

// The block comes by value because synthesis_items needs a record it may hand out non-const
// pointers into.
void write_own_block(mech::DesignFileWriter& out, OwnBlock b) {
    for (int i = 0; i < synthesis_item_count; ++i) out.line(*synthesis_items(b.synthesis, i));
    out.line(b.drive_name);
    out.line(b.subdirectory_name);
    for (int i = 0; i < 3; ++i) out.line(std::string());
}

// The design's items in the file's common lines.
mech::LinkageDesignFile common_items() {
    const FourBarModule& m = fb();
    const LinkageDesign& d = m.design;
    mech::LinkageDesignFile f = mech::common_design_lines(m, d);
    // take_over picks these out by index 0 to 4, so both places must keep the same order.
    f.options = {d.trace_option, d.pause_option, d.suppress_links_option, d.centrode_option,
                 d.autoscale_option};
    f.link_or_point_choice = d.link_or_point_choice;
    // Written for the file alone: take_over sets the flag to 0 whatever this line holds.
    f.line68_value = m.results_valid_flag;
    f.plot_style = d.plot_style;
    f.print_step = d.print_step;
    return f;
}

// Takes over a design read whole.
void take_over(const mech::LinkageDesignFile& f, const OwnBlock& b) {
    FourBarModule& m = fb();
    LinkageDesign& d = m.design;
    mech::SharedSession& s = mech::session();
    // A drive, subdirectory or name that would lead out of the drive's folder is
    // not taken; the ones in use stay.
    if (mech::stays_on_its_drive(b.drive_name, b.subdirectory_name, f.file_name, "IP4")) {
        m.file_name = f.file_name;
        s.drive_name = b.drive_name;
        s.subdirectory_name = b.subdirectory_name;
    }
    mech::take_common_design_lines(f, m, d, m.four_bar_link_lengths);
    d.synthesis = b.synthesis;
    d.trace_option = f.options[0];
    d.pause_option = f.options[1];
    d.suppress_links_option = f.options[2];
    d.centrode_option = f.options[3];
    d.autoscale_option = f.options[4];
    d.link_or_point_choice = f.link_or_point_choice;
    d.plot_style = f.plot_style;
    d.print_step = f.print_step;
    // The result tables are not filled from the file, so those in memory still belong to the
    // former design.
    m.results_valid_flag = 0;
}

}  // namespace

void four_bar_read_design_file(float& failure_flag) {
    const FourBarModule& m = fb();
    const mech::SharedSession& s = mech::session();
    pc::cls();
    mech::show_floppy_read_notice(m.file_path, s.drive_name);
    mech::show_reading_file(m.file_path);
    failure_flag = 0;

    mech::DesignFileReader in(main_trap(), 2);
    mech::LinkageDesignFile f;
    read_linkage_file_identity(in, f);
    // A failed read skips this test and is left to read_whole_or_refuse below, so it is not taken
    // for a wrong version. The version text must match exactly.
    if (in.ok() && (f.program_name != "QUADRIK" || f.version != m.version)) {
        mech::refuse_design_file("This data file is not compatible with this version of " +
                                 s.program_name);
        failure_flag = 1;
        return;
    }
    OwnBlock block;
    read_linkage_file_head(in, f);
    read_own_block(in, block);
    read_linkage_file_tail(in, f);
    // The run settings are looked at only when the file was read whole, since the first refusal
    // ends the condition. Up to here everything went into f and block, so returning leaves the
    // design as it was.
    if (!mech::read_whole_or_refuse(in, m.file_path) ||
        !mech::stored_run_usable_or_refuse(in, mech::stored_run_settings(f), m.file_path)) {
        failure_flag = 1;
        return;
    }
    take_over(f, block);
    mech::show_file_read(m.file_path);
}

bool four_bar_write_design_file() {
    const FourBarModule& m = fb();
    pc::cls();
    pc::locate(8, 15);
    pc::println("Writing " + m.file_path);
    mech::DesignFileWriter out(main_trap(), 1);
    const mech::LinkageDesignFile f = common_items();
    write_linkage_file_head(out, f);
    // Head, own block and tail must follow each other just as the reader takes them, because it
    // goes by position.
    write_own_block(
        out, {m.design.synthesis, mech::session().drive_name, mech::session().subdirectory_name});
    write_linkage_file_tail(out, f);
    return out.ok();
}

}  // namespace quadrik
