// The result menu of twenty results that PRINT and PLOT share, the selection of a
// result into the work curves with its label, caption and axis letter, the
// shaking and joint sub-menus, and the copies between the result arrays and the
// work curves. Called by the print and plot menus, ASSEMBLE and FLYWHEEL.
#pragma once
#include <string>

#include "engine/design.h"
#include "platform/table.h"

namespace engine {

// True when the result menu shows the line of result n (1..20).
bool result_line_shown(int n, float assembled, float flywheel_done);
void engine_result_menu(float assembled, float flywheel_done, float& choice);
void engine_select_result();
void choose_shaking_component(const std::string& name, float& shaking_component);
void choose_shaking_plane(const std::string& name, float& shaking_plane, std::string& axis_letter);
void engine_choose_joint(float& joint_choice);

void copy_result_array(int first, int last, const platform::Table1<float>& source,
                       platform::Table1<float>& destination);
void copy_shaking_slice(int first, int last, int bank, int axis, int harmonic,
                        const ShakingTable& source, platform::Table1<float>& destination);
// A result curve into the Y work curve, and the Y work curve back (steps 0..240).
void copy_total_torque_to_work();
void copy_gas_torque_to_work();
void copy_gas_force_to_work();
void copy_work_to_gas_torque();
void copy_work_to_gas_force();

}  // namespace engine
