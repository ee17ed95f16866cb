// ANIMATE of the geared five-bar analyser (main menu item 6): the stored
// positions drawn one step after the other with the gears' pitch circles, and the
// window fitted to them. The shell calls five_bar_animate (menu_items.h).
#pragma once

namespace pentrik {

// The square window (animation_window_min, animation_window_max) that holds the
// stored positions (only the coupler point's path when the links are suppressed)
// and the pivots, widened by a quarter of the mean of L1 to L4.
void five_bar_autoscale_animation();

// The pitch radii of the driver gear at O2, the driven gear at O5 and, for a
// positive ratio, the idler between them (0 otherwise), whose centre is at
// (r2 + ri, 0).
struct GearCircles {
    double driver = 0, driven = 0, idler = 0;
};
GearCircles five_bar_gear_circles(float l1, float ratio);

}  // namespace pentrik
