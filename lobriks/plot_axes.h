// The cam plots' own frame (module CAMSUBS; the cam designer has no GRAPHSUB): the
// two axes, the tic marks along both, the value and angle labels, the dashed lines
// at the segment ends and the circles at the segment end values. Called by the
// plot item.
#pragma once
#include <string>

namespace lobriks {

void cam_draw_plot_axes(float x_start, float x_end, float y_max);
void cam_draw_angle_ticks(float x_start, float x_end, float scale);
void cam_draw_value_ticks(float x_start, float scale, float span);
void cam_draw_y_axis_labels(const std::string& scale_text, const std::string& screen_mode);
void cam_draw_x_axis_labels(const std::string& start_text, const std::string& end_text,
                            const std::string& screen_mode);
void draw_segment_boundary_marks(float scale);
void mark_segment_end_values();

}  // namespace lobriks
