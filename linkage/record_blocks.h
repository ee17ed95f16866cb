// The two blocks that every linkage program's records hold: the identity of a
// design (who made it, its number, the date and time of the run) in the module
// record and in the design-file records, and the crank motion of a run (the time
// range, the crank angle at time zero, the crank speed and acceleration, the
// crank-angle range) in the design record and in the design-file records. The
// design-file routines copy them between the records, and the calculation dialogs
// and step loops (crank_runs.h) fill and read the crank motion.
#pragma once
#include <string>

namespace mech {

struct DesignIdentity {
    std::string user_name;
    float design_number = 0;
    std::string date, time;
};

struct CrankMotion {
    float time_start = 0, time_final = 0, time_step = 0;
    float theta2_at_time_zero = 0;  // radians
    float omega2 = 0, alpha2 = 0;
    // The range of the run as texts, the master copy (crank angles in degrees; in
    // a time run the times), and the crank-angle range in radians, which the
    // program takes from the texts (the design files keep the texts only).
    std::string range_start_text, range_final_text, range_step_text;
    float range_start = 0, range_final = 0, range_step = 0;
};

}  // namespace mech
