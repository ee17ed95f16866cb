// The geared five-bar analyser's PLOT item (main menu item 5): the graphs of the
// stored results, their title line and the side legend, which also serves the
// animation.
#pragma once

namespace pentrik {

// five_bar_plot_menu is declared in menu_items.h.

// Draws the chosen graph of gm().output, waits for a key and returns to the text screen.
void five_bar_plot_results();
// The title line of the current plot (the linkage plots' title line).
void five_bar_draw_plot_title();
// The design's data in the column left of the plot, laid out by screen mode.
void five_bar_draw_plot_legend();

}  // namespace pentrik
