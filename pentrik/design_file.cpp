// The geared five-bar design file: the design's items in the file's layout, the
// reader with its version check and whole-file rule, and the writer's notices.
// Called by the input menu (reading) and the data listing (writing).
#include "pentrik/design_file.h"

#include <string>

#include "common/design_file_io.h"
#include "common/numeric.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "linkage/calc_dialogs.h"
#include "linkage/design_file_items.h"
#include "pentrik/design.h"
#include "pentrik/error_trap.h"
#include "pentrik/examples.h"
#include "platform/console.h"

namespace pentrik {

namespace {

constexpr int label_count = 15;

void refuse(const std::string& message, float& failure_flag) {
    pc::cls();
    pc::println("\a");
    pc::locate(10, 10);
    pc::println(message);
    failure_flag = 1;
    mech::press_any_key();
}

// The items of the geared five-bar beside the shared link and motion lines, from
// one record to the other (saving: design to file; reading: file to design).
template <class To, class From>
void copy_five_bar_items(To& to, const From& from) {
    to.l5 = from.l5;
    to.gear_ratio = from.gear_ratio;
    to.phase = from.phase;
    to.assembly_code = from.assembly_code;
    to.calculation_mode = from.calculation_mode;
    to.description = from.description;
}

}  // namespace

mech::FiveBarDesignFile five_bar_file_items() {
    const FiveBarModule& m = gm();
    const GearedDesign& d = m.design;
    mech::FiveBarDesignFile f;
    mech::put_identity_items(m.version, m.file_name, m.identity, f);
    mech::put_link_items(d, f);
    f.motion = d.motion;
    copy_five_bar_items(f, d);
    for (int i = 1; i <= label_count; ++i) f.unit_labels.push_back(m.config.unit_labels(i));
    return f;
}

void five_bar_take_over(const mech::FiveBarDesignFile& f) {
    FiveBarModule& m = gm();
    GearedDesign& d = m.design;
    const mech::SharedSession& s = mech::session();
    // A name that would lead out of the drive's folder is not taken; the one in use stays.
    if (mech::stays_on_its_drive(s.drive_name, s.subdirectory_name, f.file_name, "IP5"))
        m.file_name = f.file_name;
    m.identity = f.identity;
    mech::take_link_items(f, d);
    mech::take_motion_items(f.motion, d.motion);
    copy_five_bar_items(d, f);
    // The coupler angle shows through the program's own degrees per radian.
    d.coupler_angle_text = platform::format_free_number(mech::round1(
        static_cast<float>(static_cast<double>(d.coupler_angle) * m.degrees_per_radian)));
    mech::set_assembly_from_code(d.assembly_code, d.assembly_sign, d.assembly_text);
    for (int i = 1; i <= label_count && i <= static_cast<int>(f.unit_labels.size()); ++i)
        m.config.unit_labels(i) = f.unit_labels[size_t(i - 1)];
    five_bar_fill_link_lengths();
    m.results_valid_flag = 0;
}

void five_bar_read_design_file(float& failure_flag) {
    const FiveBarModule& m = gm();
    const mech::SharedSession& s = mech::session();
    pc::cls();
    mech::show_floppy_read_notice(m.file_path, s.drive_name);
    mech::show_reading_file(m.file_path);
    failure_flag = 0;

    mech::FiveBarDesignFile f;
    f.unit_labels.resize(label_count);
    mech::DesignFileReader in(main_trap(), 2);
    mech::read_five_bar_file_identity(in, f);
    if (in.ok() && (f.program_name != "PENTRIK" || f.version != m.version)) {
        refuse("This data file is not compatible with this version of " + s.program_name,
               failure_flag);
        return;
    }
    mech::read_five_bar_file_body(in, f);
    if (!mech::read_whole_or_refuse(in, m.file_path) ||
        !mech::stored_run_usable_or_refuse(in, mech::stored_run_settings(f), m.file_path)) {
        failure_flag = 1;
        return;
    }
    five_bar_take_over(f);
    mech::show_file_read(m.file_path);
}

bool five_bar_save_design_file() {
    pc::locate(14, 20);
    pc::println("Writing " + gm().file_path);
    return mech::write_five_bar_design_file(five_bar_file_items());
}

}  // namespace pentrik
