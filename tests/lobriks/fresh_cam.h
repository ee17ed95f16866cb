// For the cam designer's tests: a scripted PC and the program's data as at start
// (start values, name tables, the cam unit labels, every trap installed, channel 1
// on the screen), and a one-segment cam ready for a motion function.
#pragma once
#include "common/error_trap.h"
#include "common/output.h"
#include "common/shared.h"
#include "lobriks/design.h"
#include "lobriks/error_trap.h"
#include "lobriks/input.h"
#include "lobriks/motion.h"
#include "lobriks/shell.h"
#include "lobriks/units.h"
#include "support/fresh_program.h"
#include "support/scripted_pc.h"

namespace test {

struct FreshCam {
    ScriptedPc pc;
    FreshCam() {
        fresh_program(lobriks::cam(), "LOBRIKS", mech::install_error_trap,
                      lobriks::install_cam_error_trap, lobriks::install_camsubs_error_trap,
                      lobriks::install_portsubs_error_trap, lobriks::cam_set_start_values);
        lobriks::CamModule& m = lobriks::cam();
        mech::fill_cam_unit_labels(1, m.config.unit_labels, lobriks::unit_label_count);
        m.config.unit_labels(0) = "Degrees";
        m.user_name = "Tester";
        mech::print_to_screen(m.output_destination);
    }
};

// One segment of beta degrees with the type letter and lift, at shaft speed omega,
// selected as the current segment; results cleared as new input does.
inline void one_segment_cam(float beta, const char* type, float lift, float omega) {
    lobriks::CamModule& m = lobriks::cam();
    lobriks::reset_for_new_input();
    m.design.omega = omega;
    lobriks::update_speed_powers();
    m.design.segment_count = 2;
    m.segments.beta_deg(1) = beta;
    m.segments.beta_rad(1) = static_cast<float>(beta / 57.29577951);
    m.segments.beta_deg(2) = 360 - beta;
    m.segments.beta_rad(2) = static_cast<float>((360 - beta) / 57.29577951);
    m.segments.type_letter(1) = type;
    m.segments.type_letter(2) = "D";
    m.segments.lift(1) = lift;
    lobriks::compute_segment_angles();
    m.design.current_segment = 1;
    m.design.lift_h = lift;
}

}  // namespace test
