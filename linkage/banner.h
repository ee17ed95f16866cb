// The banner line that every linkage program shows under its version line: the
// point limit of a calculation. Called by the banners of the four-bar, dynamics,
// six-bar and geared five-bar programs.
#pragma once

namespace mech {

// At row 14 and the given column "Calculates up to " + the limit + " points per
// interval", then two empty lines.
void show_point_limit_line(int column, float point_limit);

}  // namespace mech
