// ANIMATE of the dynamics analyser: the linkage drawn position by position from
// the stored results with the centres of gravity of its links, its pivots, the
// coupler point and, after BALANCE, the two counterweights. Called by the main
// menu.
#pragma once

namespace torvalex {

// Main-menu item 6.
void dynamics_animate();
// The square window from the stored positions (the pivots too, unless the links
// are suppressed), with a margin of a quarter of the mean link length.
void dynamics_autoscale_animation(float& window_min, float& window_max);

}  // namespace torvalex
