// The geared five-bar design file (see five_bar_file.h): one layout routine for
// its lines, used by the writer (the four-bar program's five-bar export and the
// five-bar program's DISPLAY/SAVE) and by the reader (the five-bar program's
// input menu).
#include "linkage/five_bar_file.h"

#include "linkage/linkage_trap.h"

namespace mech {

namespace {

// Lines 3 to 28 + n, for the n unit labels the record holds.
template <class Io, class File>
void body_lines(Io& io, File& f) {
    io.text(f.file_name);
    io.text(f.identity.user_name);
    io.number(f.identity.design_number);
    io.text(f.identity.date);
    io.text(f.identity.time);
    for (auto* value :
         {&f.l1, &f.l2, &f.l3, &f.l4, &f.l5, &f.coupler_distance, &f.coupler_angle, &f.gear_ratio,
          &f.phase, &f.motion.time_start, &f.motion.time_final, &f.motion.time_step,
          &f.motion.theta2_at_time_zero, &f.motion.omega2, &f.motion.alpha2})
        io.number(*value);
    io.text(f.motion.range_start_text);
    io.text(f.motion.range_final_text);
    io.text(f.motion.range_step_text);
    io.number(f.assembly_code);
    io.number(f.calculation_mode);
    for (auto& label : f.unit_labels) io.text(label);
    io.text(f.description);
}

}  // namespace

bool write_five_bar_design_file(const FiveBarDesignFile& f) {
    DesignFileWriter out(linkage_trap(), 1);
    out.text(f.program_name);
    out.text(f.version);
    body_lines(out, f);
    return out.ok();
}

void read_five_bar_file_identity(DesignFileReader& in, FiveBarDesignFile& f) {
    in.text(f.program_name);
    in.text(f.version);
}

void read_five_bar_file_body(DesignFileReader& in, FiveBarDesignFile& f) { body_lines(in, f); }

StoredRunSettings stored_run_settings(const FiveBarDesignFile& f) {
    StoredRunSettings run;
    run.calculation_modes = {{f.calculation_mode, 27}};
    run.assembly_codes = {{f.assembly_code, 26}};
    run.time_step = {f.motion.time_step, 19};
    run.range_step_text = f.motion.range_step_text;
    run.range_step_line = 25;
    return run;
}

}  // namespace mech
