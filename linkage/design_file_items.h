// The lines that every linkage design file holds alike: the identity lines
// (program, version, file name, and the design's identity: user, design number,
// date, time), the motion lines (the crank motion: time range, crank angle at time
// zero, crank speed and acceleration, range texts) and the four-bar links with the
// coupler point from the design record, copied into a file record for writing and
// back out of one that was read whole. Called by the design-file routines of the
// four-bar, dynamics, six-bar and geared five-bar programs (the first two through
// design_file_fields.h), which map their own lines around these calls.
#pragma once

#include <string>

#include "common/numeric.h"
#include "common/shared.h"
#include "linkage/record_blocks.h"
#include "platform/numfmt.h"

namespace mech {

// Lines 1 to 7 of a file to write (a linkage or five-bar design file): the program
// name of the session, the module's version and file name, and the design's
// identity. A file read whole gives the module its identity as it is; the file
// name is the caller's, taken only where it stays on its drive.
template <class File>
void put_identity_items(const std::string& version, const std::string& file_name,
                        const DesignIdentity& identity, File& f) {
    f.program_name = session().program_name;
    f.version = version;
    f.file_name = file_name;
    f.identity = identity;
}

// The crank motion of a file read whole, into the design's: all but the radians
// of the range, which the file does not keep. (A file to write takes the design's
// crank motion as it is.)
inline void take_motion_items(const CrankMotion& stored, CrankMotion& motion) {
    motion.time_start = stored.time_start;
    motion.time_final = stored.time_final;
    motion.time_step = stored.time_step;
    motion.theta2_at_time_zero = stored.theta2_at_time_zero;
    motion.omega2 = stored.omega2, motion.alpha2 = stored.alpha2;
    motion.range_start_text = stored.range_start_text;
    motion.range_final_text = stored.range_final_text;
    motion.range_step_text = stored.range_step_text;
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
