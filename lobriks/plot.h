// Main item 5, the plot menu. Called by the shell.
#pragma once

namespace lobriks {

void cam_plot_menu();

}  // namespace lobriks
