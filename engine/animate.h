// ANIMATE of the engine analyser (result 20 of the plot menu): the animation
// screen and ENGISUB2's animation loop with its geometry helpers. Called by the
// plot menu.
#pragma once

namespace engine {

void engine_animate();

// ENGISUB2's animation routines.
void stroke_window_position(float a, float q, float b, float& shift);
void rotate_point(float x, float y, float angle, float dx, float dy, float& x_out, float& y_out);
void show_crank_angle_caption(float angle);
void run_engine_animation();
// Where the animation draws cylinder t (1..3) at step i: its crankpin and its
// piston centre.
void animation_cylinder_position(int t, int i, float& pin_x, float& pin_y, float& piston_x,
                                 float& piston_y);

}  // namespace engine
