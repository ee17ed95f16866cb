// The four-bar analyser's PLOT item (main menu item 5): the graphs of the stored
// results, their title line and side legend, and the Cayley diagram of the three
// cognates. The legend also serves the animation.
#pragma once

namespace quadrik {

// four_bar_plot_menu is declared in menu_items.h.

// Draws plot items 1 to 9 of the current output choice, waits for a key and
// returns to the text screen.
void four_bar_plot_results();
// The title line of the current plot in the colour given (unused in mode "C").
void four_bar_draw_plot_title(float colour);
// The design's data in the column left of the plot, laid out by screen mode.
void four_bar_draw_plot_legend();
// Palette entry 0 (the graphics background) := the grey of background_grey.
void four_bar_set_background_grey();
// The three cognates of the current design together (plot item 10).
void draw_cayley_diagram();

}  // namespace quadrik
