// ANIMATE of the six-bar analyser (main menu item 6): the stored positions drawn
// one step after the other with both coupler curves, and the window fitted to
// them. The shell calls six_bar_animate (menu_items.h).
#pragma once

namespace hexrik {

// The square window (animation_window_min, animation_window_max) that holds the
// stored positions.
void six_bar_autoscale_animation();

}  // namespace hexrik
