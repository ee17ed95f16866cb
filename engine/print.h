// The result menu of twenty results that PRINT and PLOT share with the selection
// of a result into the work curves (result_choice.cpp), and the PRINT tables (one
// column, or magnitude and angle of an x-y pair) on the screen, the printer or an
// "ENG" report file (print.cpp). Called by the main menu and the plot menu.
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
void choose_shaking_plane(const std::string& name, float& shaking_plane,
                          std::string& axis_letter);
void engine_choose_joint(float& joint_choice);

void engine_print_menu();
void engine_print_result_table();
void engine_print_scalar_table();
void engine_print_vector_table();
void engine_print_scalar_heading(float& line_count, const std::string& caption);
void engine_print_vector_heading(const std::string& caption);
void engine_print_table_value(int code, float value);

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

void array_max_and_mean(const platform::Table1<float>& curve, int last, float& max, float& mean);
void xy_max_and_mean(const platform::Table1<float>& x, const platform::Table1<float>& y, int last,
                     float& overall_max, float& max_x, float& max_y, float& mean_x,
                     float& mean_y);
void work_xy_max_and_mean();
void work_y_max_and_mean();

}  // namespace engine
