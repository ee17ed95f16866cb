// The plot viewports of the cam designer (module PORTSUBS): the single plot and the
// six panes by screen mode, with the pane labels. Called by the plot item.
#pragma once
#include <string>

namespace lobriks {

void set_single_plot_view(const std::string& screen_mode, float fill_colour);
void set_displacement_pane(const std::string& screen_mode, const std::string& label,
                           float fill_colour);
void set_velocity_pane(const std::string& screen_mode, const std::string& label);
void set_acceleration_pane(const std::string& screen_mode, const std::string& label);
void set_jerk_pane(const std::string& screen_mode, const std::string& label);
void set_pressure_angle_pane(const std::string& screen_mode, const std::string& label,
                             float fill_colour);
void set_curvature_pane(const std::string& screen_mode, const std::string& label,
                        float fill_colour);

}  // namespace lobriks
