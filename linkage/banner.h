// The banner line that every linkage program shows under its version line: the
// point limit of a calculation. Called by the banners of the four-bar, dynamics,
// six-bar and geared five-bar programs; the four-bar and geared five-bar banners
// are the whole banner below with their own name and version lines.
#pragma once
#include <string>

namespace mech {

// At row 14 and the given column "Calculates up to " + the limit + " points per
// interval", then two empty lines.
void show_point_limit_line(int column, float point_limit);

// On a clear screen at column 20: the name line (row 4), the suite's two lines
// (rows 6 and 8), the version line (row 11) and the point-limit line.
void show_linkage_banner(const std::string& name_line, const std::string& version_line,
                         float point_limit);

}  // namespace mech
