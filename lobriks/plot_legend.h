// The design legend in the left margin of the cam plots and of the profile, and
// the message that the follower geometry must be computed first. Called by the
// profile drawing and the plot item.
#pragma once

namespace lobriks {

void cam_draw_plot_legend();
void show_geometry_missing();

}  // namespace lobriks
