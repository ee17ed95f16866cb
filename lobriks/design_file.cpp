// The cam design file: one item per line in a fixed order (identity, speed, nine
// blocks of segment data, conditions, end values and one result kind each, the
// editing lists, the labels and 21 settings). One routine walks the items for the
// writer and the reader alike; the reader takes a design over only when every
// number line holds a number and every value lies where its dialog would put it,
// and then finds again what the file does not carry.
#include "lobriks/design_file.h"

#include <cmath>
#include <string>

#include "common/design_file_io.h"
#include "common/error_trap.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "lobriks/design.h"
#include "lobriks/error_trap.h"
#include "lobriks/geometry.h"
#include "lobriks/input.h"
#include "platform/console.h"
#include "platform/numfmt.h"

namespace lobriks {

namespace {

// The reader of the layout: a number line must hold one number, or nothing (which
// reads as 0); numbers_ok turns false at the first line that holds anything else.
struct CheckedReader {
    mech::DesignFileReader& in;
    bool numbers_ok = true;
};

// One item of the layout, read into or written from the field it belongs to.
void item(CheckedReader& io, std::string& s) { io.in.text(s); }
void item(CheckedReader& io, float& x) {
    std::string line;
    io.in.text(line);
    if (!io.in.ok()) return;
    if (!platform::text_is_number(line)) io.numbers_ok = false;
    x = static_cast<float>(platform::text_to_number(line));
}
void item(mech::DesignFileWriter& io, const std::string& s) { io.text(s); }
void item(mech::DesignFileWriter& io, float x) { io.number(x); }

// A line read and dropped, or written as 0.
void spare(CheckedReader& io) { io.in.skip_number(); }
void spare(mech::DesignFileWriter& io) { io.number(0); }

template <class Io, class M>
void segment_block(Io& io, M& m, int b) {
    auto& g = m.segments;
    item(io, g.offset(b));
    item(io, g.type_letter(b));
    item(io, g.function_label(b));
    item(io, g.lift(b));
    item(io, g.start_angle(b));
    item(io, g.end_angle(b));
    item(io, g.beta_deg(b));
    item(io, g.beta_rad(b));
    auto& p = m.conditions;
    for (int r = 0; r <= max_conditions; ++r) {
        item(io, p.theta(b, r));
        item(io, p.value(b, r));
        item(io, p.order(b, r));
        item(io, p.coefficient(b, r));
        item(io, p.exponent(b, r));
    }
    for (int e = 0; e <= 2; ++e)
        for (int q = 0; q <= 3; ++q) item(io, m.end_values(b, e, q));
    for (int row = 0; row <= cam_angle_steps; ++row) item(io, m.results(b, row));
    item(io, m.flywheel_torque(b));
}

// Every item after the program name and version, in the file's order.
template <class Io, class M>
void design_items(Io& io, M& m, std::string& path_line) {
    auto& d = m.design;
    auto& f = m.flags;
    item(io, path_line);
    item(io, m.user_name);
    item(io, m.design_number);
    item(io, m.carried_text_1);
    item(io, m.carried_text_2);
    item(io, d.omega);
    item(io, d.segment_count);
    for (int b = 0; b <= max_segments; ++b) segment_block(io, m, b);
    auto& ed = m.editor;
    for (int r = 0; r <= max_conditions; ++r) {
        item(io, ed.t(r));
        item(io, ed.k(r));
        item(io, ed.c(r));
        item(io, ed.e(r));
    }
    for (int k = 0; k <= unit_label_count; ++k) item(io, m.config.unit_labels(k));
    for (auto* x :
         {&d.circle_radius, &d.eccentricity, &d.follower_type, &d.lift_h, &d.lift_span,
          &f.pressure_computed, &f.curvature_computed, &d.smallest_pressure_angle,
          &d.smallest_positive_radius, &f.setup_entered, &f.svaj_computed, &f.forces_computed})
        item(io, *x);
    spare(io);
    for (auto* x :
         {&f.flywheel_done, &d.current_segment, &d.print_step, &d.mass, &d.spring_k, &d.preload})
        item(io, *x);
    spare(io);
    item(io, d.roller_radius);
}

bool whole_in(float x, float low, float high) {
    return x >= low && x <= high && x == std::floor(x);
}

bool flag_value(float x) { return x == 0 || x == 1; }

// What the keyboard dialogs take for the settings: the shaft speed, the follower
// train (with a spring, mass and spring rate above 0), the follower type, the print
// step and the flags.
bool settings_valid(const CamModule& m) {
    const CamDesign& d = m.design;
    const CamFlags& f = m.flags;
    if (!(d.omega >= 0.0001f && d.omega <= 1000000)) return false;
    if (m.user_name.empty()) return false;
    if (d.spring_k != 0 && !(d.mass > 0 && d.spring_k > 0)) return false;
    for (float flag : {f.setup_entered, f.svaj_computed, f.pressure_computed, f.curvature_computed,
                       f.forces_computed, f.flywheel_done})
        if (!flag_value(flag)) return false;
    return d.print_step >= 1 && (d.follower_type == 1 || d.follower_type == 2);
}

// Shows a design read from a file as it was shown when it was saved: the extremes
// found again from the rows of the whole turn (the file keeps the rows, not the
// extremes), the natural frequency from the mass and spring rate; the damping and
// the smoothed torque past row 8 are not in the file, nor a drawn profile.
void restore_derived_figures() {
    CamModule& m = cam();
    const CamDesign& d = m.design;
    m.extremes = GeometryExtremes{};
    const float start = m.range_start, end = m.range_end;
    m.range_start = 0;
    m.range_end = 360;
    if (m.flags.pressure_computed == 1) find_pressure_angle_extremes();
    if (m.flags.curvature_computed == 1) find_curvature_extremes();
    m.range_start = start;
    m.range_end = end;
    m.wn = 0;
    if (d.spring_k != 0)
        main_trap().assign(m.wn, [&] { return std::sqrt(double(d.spring_k) / d.mass); });
    m.wd = 0;
    m.damped_frequency_known = false;
    m.smoothed_torque_present = false;
}

void refuse(const std::string& message) {
    pc::beep();
    cam().design_file_incompatible = 1;
    mech::refuse_design_file(message);
}

}  // namespace

bool cam_design_values_valid(const CamModule& m) {
    const CamDesign& d = m.design;
    if (!whole_in(d.segment_count, 1, max_segments)) return false;
    if (!whole_in(d.current_segment, 1, d.segment_count)) return false;
    float sum = 0;
    for (int seg = 1; seg <= platform::index_of(d.segment_count); ++seg) {
        const float beta = m.segments.beta_deg(seg);
        if (!whole_in(beta, 1, 360)) return false;
        // the angles the motion rows are indexed by follow from the betas
        if (m.segments.start_angle(seg) != sum || m.segments.end_angle(seg) != sum + beta)
            return false;
        sum += beta;
        const std::string& type = m.segments.type_letter(seg);
        if (type != "R" && type != "F" && type != "D" && type != "P") return false;
        // a rise or fall is lifted by its size (the dialog takes its magnitude)
        if ((type == "R" || type == "F") && !(m.segments.lift(seg) >= 0)) return false;
        const float count = m.conditions.coefficient(seg, 0);
        if (!whole_in(count, 0, max_conditions)) return false;
        for (int i = 1; i <= platform::index_of(count); ++i) {
            if (!whole_in(m.conditions.order(seg, i), 0, 3)) return false;
            const float theta = m.conditions.theta(seg, i);  // a fraction of the segment
            if (!(theta >= 0 && theta <= 1)) return false;
        }
    }
    return sum == 360 && settings_valid(m);
}

bool cam_write_design_file(float, float) {
    CamModule& m = cam();
    pc::locate(14, 20);
    pc::println("Writing " + m.file_path);
    // a full disk: CAMSUBS's message, then Abort (the old file stays) or Retry
    bool gave_up = false;
    platform::Trap trap([&gave_up](int code) {
        return mech::full_disk_abort_or_retry(camsubs_variant(), code, gave_up);
    });
    mech::DesignFileWriter out(trap, 1);
    out.text(m.program_name);
    out.text(m.version);
    std::string path = m.file_path;
    design_items(out, m, path);
    return out.ok();
}

void cam_read_design_file(float, float) {
    CamModule& m = cam();
    const std::string drive_letter = mech::upper_case(mech::session().drive_name.substr(0, 1));
    pc::cls();
    if (drive_letter == "A" || drive_letter == "B") {
        pc::locate(10, 15);
        pc::println("About to read the input file  " + m.file_path);
        pc::locate(12, 15);
        pc::println("Make sure disk is in drive " + mech::session().drive_name);
        mech::press_any_key();
    }
    mech::show_reading_file(m.file_path);
    m.design_file_incompatible = 0;
    mech::DesignFileReader in(camsubs_trap(), 2);
    std::string name, version;
    in.text(name);
    in.text(version);
    if (in.ok() && (name != m.program_name || version != m.version)) {
        refuse("This data file is not compatible with this version of " + m.program_name);
        return;
    }
    CamModule scratch = m;
    std::string path;
    CheckedReader checked{in};
    design_items(checked, scratch, path);
    if (!in.ok() || !checked.numbers_ok || !cam_design_values_valid(scratch)) {
        refuse("File " + m.file_path + " could not be read whole - the design is unchanged");
        return;
    }
    scratch.file_path = m.file_path;
    // the file holds the smoothed torque at indices 0 to 8 only
    for (int i = max_segments + 1; i <= cam_angle_steps; ++i) scratch.flywheel_torque(i) = 0;
    scratch.design.torque_kind = 1;  // as after any new input
    m = scratch;
    restore_derived_figures();
    pc::println();
    pc::tab(15);
    pc::println("File " + m.file_path + " successfully read");
    pc::println();
    pc::println("  Output data is ready to print and plot - no calculation necessary");
    mech::press_any_key();
}

}  // namespace lobriks
