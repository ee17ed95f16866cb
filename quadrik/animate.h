// ANIMATE of the four-bar analyser: four_bar_animate (main menu item 6, declared
// in menu_items.h) and the window fitted to the stored positions.
#pragma once

namespace quadrik {

// " Autoscaling - Please Wait ", then the square window of the design from the
// stored positions of A, B and the coupler point (only the coupler point when the
// links are suppressed; the pivots when they are drawn), widened on both sides by
// a quarter of the mean link length.
void four_bar_autoscale_animation();

}  // namespace quadrik
