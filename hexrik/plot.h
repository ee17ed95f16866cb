// The six-bar analyser's PLOT item (main menu item 5): the graphs of the stored
// results, their title line and the side legend, which also serves the
// animation.
#pragma once

namespace hexrik {

// six_bar_plot_menu is declared in menu_items.h.

// Draws the chosen graph of the current output choice, waits for a key and
// returns to the text screen.
void six_bar_plot_results();
// The title line of the current plot.
void six_bar_draw_plot_title();
// The design's data in the column left of the plot, laid out by screen mode.
void six_bar_draw_plot_legend();

}  // namespace hexrik
