// The lines that every linkage design file holds under the same names in every
// linkage program's records: the identity lines (program, version, file name,
// user, design number, date, time) from the module record, the motion lines
// (time range, crank angle at time zero, crank speed and acceleration, range
// texts) and the four-bar links with the coupler point from the design record,
// copied into a file record for writing and back out of one that was read whole.
// Called by the design-file routines of the four-bar, dynamics, six-bar and geared
// five-bar programs (the first two through design_file_fields.h), which map their
// own lines around these calls.
#pragma once

#include "common/numeric.h"
#include "common/shared.h"
#include "platform/numfmt.h"

namespace mech {

// Lines 1 to 7 of a file to write: the program name of the session and the
// module's version, file name, user, design number, date and time.
template <class Module, class File>
void put_identity_items(const Module& m, File& f) {
    f.program_name = session().program_name;
    f.version = m.version;
    f.file_name = m.file_name;
    f.user_name = m.user_name;
    f.design_number = m.design_number;
    f.date = m.current_date;
    f.time = m.current_time;
}

// The user, design number, date and time of a file read whole. The file name is
// the caller's: it is taken only where it stays on its drive.
template <class File, class Module>
void take_identity_items(const File& f, Module& m) {
    m.user_name = f.user_name;
    m.design_number = f.design_number;
    m.current_date = f.date;
    m.current_time = f.time;
}

// The time range, the crank motion and the three range texts of a file to write.
template <class Design, class File>
void put_motion_items(const Design& d, File& f) {
    f.time_start = d.time_start, f.time_final = d.time_final, f.time_step = d.time_step;
    f.theta2_at_time_zero = d.theta2_at_time_zero;
    f.omega2 = d.omega2, f.alpha2 = d.alpha2;
    f.range_start_text = d.range_start_text;
    f.range_final_text = d.range_final_text;
    f.range_step_text = d.range_step_text;
}

// The same items of a file read whole, into the design.
template <class File, class Design>
void take_motion_items(const File& f, Design& d) {
    d.time_start = f.time_start, d.time_final = f.time_final, d.time_step = f.time_step;
    d.theta2_at_time_zero = f.theta2_at_time_zero;
    d.omega2 = f.omega2, d.alpha2 = f.alpha2;
    d.range_start_text = f.range_start_text;
    d.range_final_text = f.range_final_text;
    d.range_step_text = f.range_step_text;
}

// Links 1 to 4 and the coupler point (distance and angle) of a file to write.
template <class Design, class File>
void put_link_items(const Design& d, File& f) {
    f.l2 = d.l2, f.l3 = d.l3, f.l4 = d.l4, f.l1 = d.l1;
    f.coupler_distance = d.coupler_distance;
    f.coupler_angle = d.coupler_angle;
}

// The same items of a file read whole, with the texts that show the coupler point.
template <class File, class Design>
void take_link_items(const File& f, Design& d) {
    d.l2 = f.l2, d.l3 = f.l3, d.l4 = f.l4, d.l1 = f.l1;
    d.coupler_distance = f.coupler_distance;
    d.coupler_distance_text = platform::format_free_number(f.coupler_distance);
    d.coupler_angle = f.coupler_angle;
    d.coupler_angle_text = degree_text(f.coupler_angle);
}

}  // namespace mech
