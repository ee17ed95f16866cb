// PLOT of the engine analyser: the plot menu, curves against the crank angle and
// polar plots in three styles, the engine plot frame (heading, legend, captions),
// the power charts and the animation. Called by the main menu; the power charts
// also by the result selection (result 11).
#pragma once
#include <string>

namespace engine {

void engine_plot_menu();
void engine_plot_results();
void engine_animate();
void show_power_charts();
void engine_draw_plot_frame();
void engine_draw_plot_heading();
void engine_draw_plot_legend();
void plot_balance_caption();
void plot_pin_marker(float x, float y);

// ENGISUB2's drawing routines.
void draw_flywheel_caption(const std::string& caption, float coefficient, float result);
void draw_balance_caption(const std::string& caption, float result);
void draw_pin_marker(float result, float scale, float x, float y);
void draw_average_line(float mean, float xmax);
void draw_crank_angle_labels(const std::string& caption);
void draw_power_chart_frame(float h, float n, float factor);
void draw_power_chart_row(float top, float bottom);
void draw_power_chart_grid(float y);
void draw_power_chart_marker(float y);
void draw_power_stroke_bar(float start);
void screen_aspect_factor(float& factor);
void stroke_window_position(float a, float q, float b, float& shift);
void rotate_point(float x, float y, float angle, float dx, float dy, float& x_out, float& y_out);
void show_crank_angle_caption(float angle);
void run_engine_animation();
// Where the animation draws cylinder t (1..3) at step i: its crankpin and its
// piston centre.
void animation_cylinder_position(int t, int i, float& pin_x, float& pin_y, float& piston_x,
                                 float& piston_y);

}  // namespace engine
