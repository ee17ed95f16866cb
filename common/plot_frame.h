// The plot frame of the programs' x-y and polar plots: the graphics screens and
// pixel viewports by screen mode, the world windows with their guards against an
// empty plot, the axes, tic marks and dashed grid, the scale labels, the polar
// axes and their names, the polar style menu, the palette entry of the background
// grey and the text-row offset of a screen mode. set_graphics_screen,
// set_palette_rgb, text_row_offset, draw_x_axis_labels and draw_tic_marks belong
// to COMSUB1; the others to GRAPHSUB. Called by the plot, animation and diagram
// routines of every program. Text positions are the zero-based (column, row) cells
// of print_at.
#pragma once
#include <string>

namespace mech {

// The graphics mode of the screen mode ("C" 640x200, "E" 640x350, "V" 640x480,
// then in "V" the whole screen filled with the fill colour). Any other mode: nothing.
void set_graphics_screen(const std::string& screen_mode, float fill_colour);
// The graphics mode and a whole-screen viewport.
void set_plot_screen(const std::string& screen_mode, float fill_colour);
// The plot areas: x-y plots, x-y plots with a wider legend column, and polar
// plots. Filled with the fill colour only in mode "V".
void set_plot_viewport(const std::string& screen_mode, float fill_colour);
void set_plot_viewport_indented(const std::string& screen_mode, float fill_colour);
void set_polar_viewport(const std::string& screen_mode, float fill_colour);

// World window (-0.1 xmax, -1.1 ymax)-(1.05 xmax, 1.1 ymax). A ymax of exactly 0
// becomes 0.001 with the "Variable is Zero Everywhere" message; an xmax of 0 (one
// calculated point) sets no window, shows the two one-point messages, waits for a
// key and sets one_point := 1.
void set_plot_window(float xmax, float& ymax, float& one_point);
// World window of a polar plot of the radius (0 becomes 0.01).
void set_polar_window(float& radius);

// The x axis from (0, 0) to (xmax, 0) and the y axis from (0, -ymax) to (0, ymax).
void draw_plot_axes(float xmax, float ymax);
// 21 y tics from -ymax to ymax and four dashed verticals at the quarters of xmax.
void draw_tic_marks(float xmax, float ymax, const std::string& screen_mode);
// The start and end texts and three rounded middle values under the x axis.
void draw_x_axis_labels(const std::string& start_text, const std::string& end_text,
                        const std::string& screen_mode);
// The label, "0" and "-" label beside the y axis.
void draw_y_axis_labels(const std::string& label, const std::string& screen_mode);
// Dashed polar axes of the radius and the four end labels.
void draw_polar_axes(float radius, const std::string& label, const std::string& screen_mode);
void draw_polar_axis_names(const std::string& x_name, const std::string& y_name,
                           const std::string& screen_mode);

// Menu of the polar plot styles: 1 complete vectors, 2 envelope of the tips,
// 3 tips only. An empty answer keeps the style.
void choose_polar_plot_style(float& style);

// Palette entry from three levels 0 to 63; a level outside is reset to 32.
void set_palette_rgb(float entry, float& blue, float& green, float& red);

// 0 for "C" and "E", 3 for "V"; any other mode leaves the offset unchanged.
void text_row_offset(const std::string& screen_mode, float& offset);

}  // namespace mech
