// Main item 5, the plot menu: single plots of one result kind, the four s-v-a-j
// panes and the pressure-angle and curvature panes, on the cam's own axes, labels
// and tic marks (module CAMSUBS) and viewports (module PORTSUBS); and the extremes
// and scale of the current kind, which the print item uses too. Called by the
// shell and the print item.
#pragma once

namespace lobriks {

void cam_plot_menu();
// Extremes and scale of the current kind (plot.kind) over the range.
void cam_find_plot_extremes();

}  // namespace lobriks
