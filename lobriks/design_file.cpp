// The cam design file: one item per line in a fixed order (identity, speed, nine
// blocks of segment data, conditions, end values and one result kind each, the
// editing lists, the labels and 21 settings). One routine walks the items for the
// writer and the reader alike.
#include "lobriks/design_file.h"

#include <cmath>
#include <string>

#include "common/prompts.h"
#include "common/shared.h"
#include "lobriks/design.h"
#include "lobriks/error_trap.h"
#include "lobriks/input.h"
#include "platform/console.h"

namespace lobriks {

namespace {

// SHARED-DESIGN-FILE: the line reader and writer below stand in for the shared
// whole-or-nothing reader and writer of common/ until they are there.
class LineReader {
public:
    void item(std::string& s) {
        read([&](platform::Channel& c) { s = c.read_item(); });
    }
    void item(float& x) {
        read([&](platform::Channel& c) { x = static_cast<float>(c.read_number()); });
    }
    bool ok() const { return ok_; }

private:
    template <class F>
    void read(F&& f) {
        if (!ok_) return;
        bool done = false;
        camsubs_trap().run([&] {
            f(pc::m().channels[2]);
            done = true;
        });
        ok_ = done;
    }
    bool ok_ = true;
};

class LineWriter {
public:
    void item(const std::string& s) { write(s); }
    void item(float x) { write(x); }
    bool ok() const { return ok_; }

private:
    template <class T>
    void write(const T& value) {
        if (!ok_) return;
        bool done = false;
        camsubs_trap().run([&] {
            platform::Channel& c = pc::m().channels[1];
            c.write_line(value);
            done = c.written_whole();
        });
        ok_ = done;
    }
    bool ok_ = true;
};

// A line read and dropped, or written as 0.
void spare(LineReader& io) {
    float dropped = 0;
    io.item(dropped);
}
void spare(LineWriter& io) { io.item(0.0f); }

template <class Io, class M>
void segment_block(Io& io, M& m, int b) {
    auto& g = m.segments;
    io.item(g.offset(b));
    io.item(g.type_letter(b));
    io.item(g.function_label(b));
    io.item(g.lift(b));
    io.item(g.start_angle(b));
    io.item(g.end_angle(b));
    io.item(g.beta_deg(b));
    io.item(g.beta_rad(b));
    auto& p = m.conditions;
    for (int r = 0; r <= max_conditions; ++r) {
        io.item(p.theta(b, r));
        io.item(p.value(b, r));
        io.item(p.order(b, r));
        io.item(p.coefficient(b, r));
        io.item(p.exponent(b, r));
    }
    for (int e = 0; e <= 2; ++e)
        for (int q = 0; q <= 3; ++q) io.item(m.end_values(b, e, q));
    for (int row = 0; row <= cam_angle_steps; ++row) io.item(m.results(b, row));
    io.item(m.flywheel_torque(b));
}

// Every item after the program name and version, in the file's order.
template <class Io, class M>
void design_items(Io& io, M& m, std::string& path_line) {
    auto& d = m.design;
    auto& f = m.flags;
    io.item(path_line);
    io.item(m.user_name);
    io.item(m.design_number);
    io.item(m.carried_text_1);
    io.item(m.carried_text_2);
    io.item(d.omega);
    io.item(d.segment_count);
    for (int b = 0; b <= max_segments; ++b) segment_block(io, m, b);
    auto& ed = m.editor;
    for (int r = 0; r <= max_conditions; ++r) {
        io.item(ed.t(r));
        io.item(ed.k(r));
        io.item(ed.c(r));
        io.item(ed.e(r));
    }
    for (int k = 0; k <= unit_label_count; ++k) io.item(m.config.unit_labels(k));
    for (auto* x : {&d.circle_radius, &d.eccentricity, &d.follower_type, &d.lift_h, &d.lift_span,
                    &f.pressure_computed, &f.curvature_computed, &d.smallest_pressure_angle,
                    &d.smallest_positive_radius, &f.setup_entered, &f.svaj_computed,
                    &f.forces_computed})
        io.item(*x);
    spare(io);
    for (auto* x : {&f.flywheel_done, &d.current_segment, &d.print_step, &d.mass, &d.spring_k,
                    &d.preload})
        io.item(*x);
    spare(io);
    io.item(d.roller_radius);
}

bool whole_in(float x, float low, float high) {
    return x >= low && x <= high && x == std::floor(x);
}

void refuse(const std::string& message) {
    pc::cls();
    pc::beep();
    pc::locate(10, 5);
    pc::println(message);
    cam().design_file_incompatible = 1;
}

}  // namespace

bool cam_design_values_valid(const CamModule& m) {
    const CamDesign& d = m.design;
    if (!whole_in(d.segment_count, 1, max_segments)) return false;
    float sum = 0;
    for (int seg = 1; seg <= platform::index_of(d.segment_count); ++seg) {
        const float beta = m.segments.beta_deg(seg);
        if (!whole_in(beta, 1, 360)) return false;
        sum += beta;
        const std::string& type = m.segments.type_letter(seg);
        if (type != "R" && type != "F" && type != "D" && type != "P") return false;
        const float count = m.conditions.coefficient(seg, 0);
        if (!whole_in(count, 0, max_conditions)) return false;
        for (int i = 1; i <= platform::index_of(count); ++i)
            if (!whole_in(m.conditions.order(seg, i), 0, 3)) return false;
    }
    return sum == 360 && d.print_step >= 1 && (d.follower_type == 1 || d.follower_type == 2);
}

void cam_write_design_file(float, float) {
    CamModule& m = cam();
    pc::locate(14, 20);
    pc::println("Writing " + m.file_path);
    LineWriter out;
    out.item(m.program_name);
    out.item(m.version);
    std::string path = m.file_path;
    design_items(out, m, path);
    camsubs_trap().run([] { pc::m().channels.close(1); });
    const bool written = out.ok() && pc::m().channels.last_close_ok(1);
    pc::println();
    pc::tab(15);
    if (written) {
        pc::println("File " + m.file_path + " successfully written");
    } else {
        pc::println("File " + m.file_path + " was NOT written - the file on disk is unchanged");
    }
    mech::press_any_key();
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
    pc::println();
    pc::println();
    pc::tab(15);
    pc::println("Reading file  " + m.file_path);
    m.design_file_incompatible = 0;
    LineReader in;
    std::string name, version;
    in.item(name);
    in.item(version);
    if (in.ok() && (name != m.program_name || version != m.version)) {
        refuse("This data file is not compatible with this version of " + m.program_name);
        mech::press_any_key();
        return;
    }
    CamModule scratch = m;
    std::string path;
    design_items(in, scratch, path);
    if (!in.ok() || !cam_design_values_valid(scratch)) {
        refuse("File " + m.file_path + " could not be read whole - the design is unchanged");
        mech::press_any_key();
        return;
    }
    scratch.file_path = m.file_path;
    // the file holds the smoothed torque at indices 0 to 8 only
    for (int i = max_segments + 1; i <= cam_angle_steps; ++i) scratch.flywheel_torque(i) = 0;
    m = scratch;
    pc::println();
    pc::tab(15);
    pc::println("File " + m.file_path + " successfully read");
    pc::println();
    pc::println("  Output data is ready to print and plot - no calculation necessary");
    mech::press_any_key();
}

}  // namespace lobriks
