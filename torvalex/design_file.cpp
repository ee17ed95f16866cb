// The dynamics design file: the program's block of lines 14 to 35 (CG vectors,
// masses, inertias and the loads of links 3 and 4) between the common lines of
// the linkage layout, the reader with its program and version check, and the
// writer. Called by the input menu (reading) and the data listing (writing).
#include "torvalex/design_file.h"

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
#include "torvalex/calculate.h"
#include "torvalex/design.h"
#include "torvalex/error_trap.h"

namespace torvalex {

namespace {

constexpr int own_block_lines = 22;  // lines 14 to 35

// Lines 14 to 35 of a dynamics file, in their order.
struct OwnBlock {
    platform::Table2<float> cg_vectors{4, 1};
    platform::Table1<float> masses{0, 4}, inertias{0, 4};
    ExternalLoad load3, load4;
};

std::array<float*, own_block_lines> own_items(OwnBlock& b) {
    auto& cg = b.cg_vectors;
    return {&cg(2, 0),
            &cg(2, 1),
            &cg(3, 0),
            &cg(3, 1),
            &cg(4, 0),
            &cg(4, 1),
            &b.masses(2),
            &b.masses(3),
            &b.masses(4),
            &b.inertias(2),
            &b.inertias(3),
            &b.inertias(4),
            &b.load3.force,
            &b.load3.force_angle,
            &b.load3.arm,
            &b.load3.arm_angle,
            &b.load3.torque,
            &b.load4.force,
            &b.load4.force_angle,
            &b.load4.arm,
            &b.load4.arm_angle,
            &b.load4.torque};
}

OwnBlock design_block() {
    const DynamicsDesign& d = tv().design;
    OwnBlock b;
    b.cg_vectors = d.link_cg_vectors;
    b.masses = d.link_masses;
    b.inertias = d.link_inertias;
    b.load3 = d.load3;
    b.load4 = d.load4;
    return b;
}

// The design's items in the file's common lines.
mech::LinkageDesignFile common_items() {
    const DynamicsModule& m = tv();
    const DynamicsDesign& d = m.design;
    mech::LinkageDesignFile f = mech::common_design_lines(m, d);
    f.options = {m.trace_option, m.pause_option, m.suppress_links_option, m.spare_answer_1,
                 m.spare_answer_2};
    f.link_or_point_choice = m.link_or_point_choice;
    f.line68_value = d.coupler_friction_force;
    f.plot_style = m.plot_style;
    f.print_step = m.print_step;
    return f;
}

void take_own_block(const OwnBlock& b) {
    DynamicsDesign& d = tv().design;
    d.link_cg_vectors = b.cg_vectors;
    d.link_masses = b.masses;
    d.link_inertias = b.inertias;
    d.load3 = b.load3;
    d.load4 = b.load4;
    store_load_components(d, d.load3, 3);
    store_load_components(d, d.load4, 4);
}

// Takes over a design read whole; a four-bar file keeps the masses, CG vectors,
// loads and friction force of the design in memory.
void take_over(const mech::LinkageDesignFile& f, const OwnBlock* own) {
    DynamicsModule& m = tv();
    DynamicsDesign& d = m.design;
    // A name that would lead out of the drive's folder is not taken; the one in
    // use stays.
    const mech::SharedSession& s = mech::session();
    if (mech::stays_on_its_drive(s.drive_name, s.subdirectory_name, f.file_name, "IP4"))
        m.file_name = f.file_name;
    mech::take_common_design_lines(f, m, d, d.dynamics_link_lengths);
    if (own) {
        take_own_block(*own);
        d.coupler_friction_force = f.line68_value;
    }
    // The listing's start angle as it was before the save: in time mode line 42
    // holds the start time, and the start angle is the crank angle at time zero.
    d.range_shown_text = d.calculation_mode == 2 ? round2_degree_text(d.motion.theta2_at_time_zero)
                                                 : f.motion.range_start_text;
    m.trace_option = f.options[0];
    m.pause_option = f.options[1];
    m.suppress_links_option = f.options[2];
    m.spare_answer_1 = f.options[3];
    m.spare_answer_2 = f.options[4];
    m.link_or_point_choice = f.link_or_point_choice;
    m.plot_style = f.plot_style;
    m.print_step = f.print_step;
    m.results_valid_flag = 0;
}

}  // namespace

void dynamics_read_design_file(float& design_read_failed) {
    const DynamicsModule& m = tv();
    const mech::SharedSession& s = mech::session();
    pc::cls();
    pc::locate(10, 15);
    pc::println("About to read the input file  " + m.file_path);
    pc::locate(12, 15);
    pc::println("Make sure disk is in drive  " + s.drive_name);
    mech::press_any_key();
    mech::show_reading_file(m.file_path);
    design_read_failed = 0;

    mech::DesignFileReader in(main_trap(), 2);
    mech::LinkageDesignFile f;
    read_linkage_file_identity(in, f);
    const bool dynamics_file = f.program_name == "TORVALEX";
    if (in.ok() && !((dynamics_file || f.program_name == "QUADRIK") && f.version == m.version)) {
        mech::refuse_design_file("This data file is not compatible with this version of " +
                                 s.program_name);
        design_read_failed = 1;
        return;
    }
    OwnBlock block;
    read_linkage_file_head(in, f);
    if (dynamics_file) {
        for (float* item : own_items(block)) in.number(*item);
    } else {
        std::string dropped;
        for (int i = 0; i < own_block_lines; ++i) in.text(dropped);
    }
    read_linkage_file_tail(in, f);
    if (!mech::read_whole_or_refuse(in, m.file_path) ||
        !mech::stored_run_usable_or_refuse(in, mech::stored_run_settings(f), m.file_path)) {
        design_read_failed = 1;
        return;
    }
    take_over(f, dynamics_file ? &block : nullptr);
    pc::println();
    pc::tab(15);
    pc::println("File " + m.file_path + " successfully read");
}

bool dynamics_write_design_file() {
    const DynamicsModule& m = tv();
    pc::locate(18, 15);
    pc::println("Writing " + m.file_path);
    mech::DesignFileWriter out(main_trap(), 1);
    const mech::LinkageDesignFile f = common_items();
    write_linkage_file_head(out, f);
    OwnBlock block = design_block();
    for (float* item : own_items(block)) out.line(*item);
    write_linkage_file_tail(out, f);
    return out.ok();
}

}  // namespace torvalex
