// Main item 4, the print menu. Called by the shell.
#pragma once

namespace lobriks {

void cam_print_menu();

}  // namespace lobriks
