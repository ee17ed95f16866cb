// The DISPLAY/SAVE listing of the engine design (main-menu item 2, and after every
// INPUT) on the output channel; for a report file also the INP design file.
#pragma once

namespace engine {

void engine_show_design_data();
void show_engine_dimensions();

}  // namespace engine
