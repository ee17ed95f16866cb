// The common lines of the linkage design files: lines 1 to 13 and 36 to 74 of the
// 74-line layout, and lines 36 to 72 of the six-bar file's 72-line tail. Each
// stretch of lines is one layout routine that both reads and writes; the unit
// labels are copied between the configuration and the file record. Called by the
// design-file readers and writers of the four-bar, dynamics and six-bar programs,
// which add their own lines 14 to 35; the readers also check the run settings.
#include "linkage/design_file_layout.h"

namespace mech {

namespace {

// Lines 3 to 13.
template <class Io, class File>
void head_lines(Io& io, File& f) {
    io.text(f.file_name);
    io.text(f.identity.user_name);
    io.number(f.identity.design_number);
    io.text(f.identity.date);
    io.text(f.identity.time);
    io.number(f.l2);
    io.number(f.l3);
    io.number(f.l4);
    io.number(f.l1);
    io.number(f.coupler_distance);
    io.number(f.coupler_angle);
}

// Lines 36 to 72.
template <class Io, class File>
void tail_lines_to_72(Io& io, File& f) {
    io.number(f.motion.time_start);
    io.number(f.motion.time_final);
    io.number(f.motion.time_step);
    io.number(f.motion.theta2_at_time_zero);
    io.number(f.motion.omega2);
    io.number(f.motion.alpha2);
    io.text(f.motion.range_start_text);
    io.text(f.motion.range_final_text);
    io.text(f.motion.range_step_text);
    io.number(f.assembly_code);
    io.number(f.calculation_mode);
    for (auto& label : f.unit_labels) io.text(label);
    for (auto& option : f.options) io.text(option);
    io.number(f.link_or_point_choice);
    io.number(f.line68_value);
    io.text(f.angle_range);
    io.number(f.plot_style);
    io.number(f.calculation_mode_again);
    io.number(f.print_step);
}

// Lines 73 and 74.
template <class Io, class File>
void last_two_lines(Io& io, File& f) {
    io.text(f.description);
    io.text(f.grashof_flag);
}

}  // namespace

void read_linkage_file_identity(DesignFileReader& in, LinkageDesignFile& f) {
    in.text(f.program_name);
    in.text(f.version);
}

void read_linkage_file_head(DesignFileReader& in, LinkageDesignFile& f) { head_lines(in, f); }

void read_linkage_file_tail(DesignFileReader& in, LinkageDesignFile& f) {
    tail_lines_to_72(in, f);
    last_two_lines(in, f);
}

void read_linkage_file_tail_72(DesignFileReader& in, LinkageDesignFile& f) {
    tail_lines_to_72(in, f);
}

void write_linkage_file_head(DesignFileWriter& out, const LinkageDesignFile& f) {
    out.text(f.program_name);
    out.text(f.version);
    head_lines(out, f);
}

void write_linkage_file_tail(DesignFileWriter& out, const LinkageDesignFile& f) {
    tail_lines_to_72(out, f);
    last_two_lines(out, f);
}

void write_linkage_file_tail_72(DesignFileWriter& out, const LinkageDesignFile& f) {
    tail_lines_to_72(out, f);
}

StoredRunSettings stored_run_settings(const LinkageDesignFile& f) {
    StoredRunSettings run;
    run.calculation_modes = {{f.calculation_mode, 46}, {f.calculation_mode_again, 71}};
    run.assembly_codes = {{f.assembly_code, 45}};
    run.time_step = {f.motion.time_step, 38};
    run.range_step_text = f.motion.range_step_text;
    run.range_step_line = 44;
    return run;
}

void put_unit_labels(const ProgramConfig& config, LinkageDesignFile& f) {
    for (int i = 0; i < linkage_file_label_count; ++i)
        f.unit_labels[size_t(i)] = config.unit_labels(i + 1);
}

void take_unit_labels(const LinkageDesignFile& f, ProgramConfig& config) {
    for (int i = 0; i < linkage_file_label_count; ++i)
        config.unit_labels(i + 1) = f.unit_labels[size_t(i)];
}

}  // namespace mech
