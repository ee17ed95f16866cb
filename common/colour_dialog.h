// The colour scheme of a run: its defaults by monitor type and the colour dialog
// (module COMSUB1). Called by every program's shell at start, by the
// configuration file's first start and by the help menu.
#pragma once
#include <string>

namespace mech {

// Fills ColourScheme from the monitor type ("C", or "M" with inverse_video 0/1);
// anything else leaves it unchanged.
void set_default_colours(const std::string& monitor_type);
// The colour dialog: the text colours, the plot and animation colours and the
// grey level of the graphics background, for the current run.
void choose_colours();

}  // namespace mech
