// The common lines (1 to 13 and 36 to 74) of the 74-line linkage design file.
// Called by the design-file readers and writers of the four-bar, dynamics and
// six-bar programs, which add their own lines 14 to 35.
#include "linkage/design_file_layout.h"

namespace mech {

void read_linkage_file_identity(DesignFileReader& in, LinkageDesignFile& f) {
    in.text(f.program_name);
    in.text(f.version);
}

void read_linkage_file_head(DesignFileReader& in, LinkageDesignFile& f) {
    in.text(f.file_name);
    in.text(f.user_name);
    in.number(f.design_number);
    in.text(f.date);
    in.text(f.time);
    in.number(f.l2);
    in.number(f.l3);
    in.number(f.l4);
    in.number(f.l1);
    in.number(f.coupler_distance);
    in.number(f.coupler_angle);
}

void read_linkage_file_tail(DesignFileReader& in, LinkageDesignFile& f) {
    in.number(f.time_start);
    in.number(f.time_final);
    in.number(f.time_step);
    in.number(f.theta2_at_time_zero);
    in.number(f.omega2);
    in.number(f.alpha2);
    in.text(f.range_start_text);
    in.text(f.range_final_text);
    in.text(f.range_step_text);
    in.number(f.assembly_code);
    in.number(f.calculation_mode);
    for (std::string& label : f.unit_labels) in.text(label);
    for (std::string& option : f.options) in.text(option);
    in.number(f.link_or_point_choice);
    in.number(f.line68_value);
    in.text(f.angle_range);
    in.number(f.plot_style);
    in.number(f.calculation_mode_again);
    in.number(f.print_step);
    in.text(f.description);
    in.text(f.grashof_flag);
}

void write_linkage_file_head(DesignFileWriter& out, const LinkageDesignFile& f) {
    out.line(f.program_name);
    out.line(f.version);
    out.line(f.file_name);
    out.line(f.user_name);
    out.line(f.design_number);
    out.line(f.date);
    out.line(f.time);
    out.line(f.l2);
    out.line(f.l3);
    out.line(f.l4);
    out.line(f.l1);
    out.line(f.coupler_distance);
    out.line(f.coupler_angle);
}

void write_linkage_file_tail(DesignFileWriter& out, const LinkageDesignFile& f) {
    out.line(f.time_start);
    out.line(f.time_final);
    out.line(f.time_step);
    out.line(f.theta2_at_time_zero);
    out.line(f.omega2);
    out.line(f.alpha2);
    out.line(f.range_start_text);
    out.line(f.range_final_text);
    out.line(f.range_step_text);
    out.line(f.assembly_code);
    out.line(f.calculation_mode);
    for (const std::string& label : f.unit_labels) out.line(label);
    for (const std::string& option : f.options) out.line(option);
    out.line(f.link_or_point_choice);
    out.line(f.line68_value);
    out.line(f.angle_range);
    out.line(f.plot_style);
    out.line(f.calculation_mode_again);
    out.line(f.print_step);
    out.line(f.description);
    out.line(f.grashof_flag);
}

}  // namespace mech
