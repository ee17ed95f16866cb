// The writer of the geared five-bar design file (see five_bar_file.h). Called by
// the four-bar program's five-bar export and the five-bar program's DISPLAY/SAVE.
#include "linkage/five_bar_file.h"

#include "common/design_file_io.h"
#include "linkage/linkage_trap.h"

namespace mech {

bool write_five_bar_design_file(const FiveBarDesignFile& f) {
    DesignFileWriter out(linkage_trap(), 1);
    out.line(f.program_name);
    out.line(f.version);
    out.line(f.file_name);
    out.line(f.user_name);
    out.line(f.design_number);
    out.line(f.date);
    out.line(f.time);
    for (float value : {f.l1, f.l2, f.l3, f.l4, f.l5, f.coupler_distance, f.coupler_angle,
                        f.gear_ratio, f.phase, f.time_start, f.time_final, f.time_step,
                        f.theta2_at_time_zero, f.omega2, f.alpha2})
        out.line(value);
    out.line(f.range_start_text);
    out.line(f.range_final_text);
    out.line(f.range_step_text);
    out.line(f.assembly_code);
    out.line(f.calculation_mode);
    for (const std::string& label : f.unit_labels) out.line(label);
    out.line(f.description);
    return out.ok();
}

}  // namespace mech
