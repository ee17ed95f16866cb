// The output heading line of the cam listings and tables, and the closing blocks
// of the pressure-angle and curvature results (module CAMSUBS for the heading).
// Called by the setup listing, the polynomial editor, the geometry items and the
// print item.
#pragma once
#include <string>

namespace lobriks {

void print_cam_output_heading(const std::string& user_name, const std::string& version,
                              float design_number, float clear_flag, float row, float column,
                              const std::string& screen_mode);
// The heading with the program's own user, version and design number.
void print_cam_heading(float clear_flag);
void show_pressure_angle_summary();
void show_curvature_summary();

}  // namespace lobriks
