// The three power charts of the engine analyser (result 11): the phase angles in
// cylinder order and the power strokes in cylinder and firing order, and
// ENGISUB2's routines that draw them. Called by the result selection.
#pragma once

namespace engine {

void show_power_charts();

// ENGISUB2's drawing routines of the charts.
void draw_power_chart_frame(float h, float n, float factor);
void draw_power_chart_row(float top, float bottom);
void draw_power_chart_grid(float y);
void draw_power_chart_marker(float y);
void draw_power_stroke_bar(float start);

}  // namespace engine
