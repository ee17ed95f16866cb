// ENGISUB2's drawing routines that the plots, the power charts and the animation
// share: the captions, the pin marker, the average line, the crank-angle labels
// and the screen factor. Called by the plot menu, the power charts and the
// animation.
#pragma once
#include <string>

namespace engine {

void draw_flywheel_caption(const std::string& caption, float coefficient, float result);
void draw_balance_caption(const std::string& caption, float result);
void draw_pin_marker(float result, float scale, float x, float y);
void draw_average_line(float mean, float xmax);
void draw_crank_angle_labels(const std::string& caption);
void screen_aspect_factor(float& factor);

}  // namespace engine
