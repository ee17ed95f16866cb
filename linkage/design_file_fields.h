// The mapping between a four-bar design and the common lines of the linkage
// design file, for the programs whose module and design record name these items
// as the four-bar program's do: the module's version, file and user names,
// design number, date, time, unit labels and angle range; the design's lengths,
// coupler point, crank motion, range texts, assembly, calculation mode,
// description and Grashof class. Each program maps the lines that are its own
// (lines 14 to 35, the options of lines 62 to 66, lines 67, 68, 70 and 72) and
// decides which file name it takes. Used by the four-bar and dynamics design
// files.
#pragma once
#include <string>

#include "common/numeric.h"
#include "common/shared.h"
#include "linkage/calc_dialogs.h"
#include "linkage/design_file_layout.h"
#include "linkage/geometry.h"
#include "platform/numfmt.h"

namespace mech {

// The common lines of the design in memory.
template <class Module, class Design>
LinkageDesignFile common_design_lines(const Module& m, const Design& d) {
    LinkageDesignFile f;
    f.program_name = session().program_name;
    f.version = m.version;
    f.file_name = m.file_name;
    f.user_name = m.user_name;
    f.design_number = m.design_number;
    f.date = m.current_date;
    f.time = m.current_time;
    f.l2 = d.l2, f.l3 = d.l3, f.l4 = d.l4, f.l1 = d.l1;
    f.coupler_distance = d.coupler_distance;
    f.coupler_angle = d.coupler_angle;
    f.time_start = d.time_start, f.time_final = d.time_final, f.time_step = d.time_step;
    f.theta2_at_time_zero = d.theta2_at_time_zero;
    f.omega2 = d.omega2, f.alpha2 = d.alpha2;
    f.range_start_text = d.range_start_text;
    f.range_final_text = d.range_final_text;
    f.range_step_text = d.range_step_text;
    f.assembly_code = d.assembly_code;
    f.calculation_mode = d.calculation_mode;
    for (int i = 0; i < linkage_file_label_count; ++i)
        f.unit_labels[size_t(i)] = m.config.unit_labels(i + 1);
    f.angle_range = m.config.angle_range;
    f.calculation_mode_again = d.calculation_mode;
    f.description = d.description;
    f.grashof_flag = d.grashof_flag;
    return f;
}

// Takes the common lines of a file read whole: the identity but the file name,
// the lengths with the coupler point's texts and the stored link lengths, the
// crank motion and range texts, the assembly, the unit labels, the angle range,
// the calculation mode (from line 71), the description and the Grashof class.
template <class Module, class Design>
void take_common_design_lines(const LinkageDesignFile& f, Module& m, Design& d,
                              LinkLengths& link_lengths) {
    m.user_name = f.user_name;
    m.design_number = f.design_number;
    m.current_date = f.date;
    m.current_time = f.time;
    d.l2 = f.l2, d.l3 = f.l3, d.l4 = f.l4, d.l1 = f.l1;
    d.coupler_distance = f.coupler_distance;
    d.coupler_distance_text = platform::format_free_number(f.coupler_distance);
    d.coupler_angle = f.coupler_angle;
    d.coupler_angle_text = degree_text(f.coupler_angle);
    store_link_lengths(d.l2, d.l3, d.l4, d.l1, d.coupler_distance, link_lengths);
    d.time_start = f.time_start, d.time_final = f.time_final, d.time_step = f.time_step;
    d.theta2_at_time_zero = f.theta2_at_time_zero;
    d.omega2 = f.omega2, d.alpha2 = f.alpha2;
    d.range_start_text = f.range_start_text;
    d.range_final_text = f.range_final_text;
    d.range_step_text = f.range_step_text;
    d.assembly_code = f.assembly_code;
    set_assembly_from_code(d.assembly_code, d.assembly_sign, d.assembly_text);
    for (int i = 0; i < linkage_file_label_count; ++i)
        m.config.unit_labels(i + 1) = f.unit_labels[size_t(i)];
    m.config.angle_range = f.angle_range;
    d.calculation_mode = f.calculation_mode_again;
    d.description = f.description;
    d.grashof_flag = f.grashof_flag;
}

}  // namespace mech
