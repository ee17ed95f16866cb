// PLOT of the dynamics analyser: the PLOT SELECT menu, the link question of the
// scalar link results, and the graphics screen with a result against the step or
// a polar plot of a vector result, with its title and statistics; the side panel
// that describes the design (also drawn beside the animation). Called by the main
// menu; the panel also by ANIMATE.
#pragma once

namespace torvalex {

// Main-menu item 5.
void dynamics_plot_menu();
// The link of a scalar link result: 2 to 4, and 5 (the transmission angle, the
// ground plane's torque) for items 1 and 9.
void dynamics_choose_link();
// Completes current_title and axis_y_name for link n; link_or_point_choice := n - 2.
void dynamics_link_result_title(float n);
// Draws the chosen plot and waits for a key.
void dynamics_plot_results();
// Title, units and statistics above the plot.
void dynamics_draw_plot_title();
// The side panel: program, user, design, links, coupler point, range and loads.
void dynamics_draw_plot_legend();

}  // namespace torvalex
