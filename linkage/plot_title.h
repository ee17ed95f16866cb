// The title line of the linkage plots: the title above the graph and, for the
// results that have one, the unit label at its right. Called by the four-bar and
// five-bar plots.
#pragma once
#include <string>

#include "common/shared.h"

namespace mech {

// Unless screen_mode is "C", in the colour given (then the text colour again):
// the title at row 1 in mode "V" and row 3 otherwise (zero-based print_at cells),
// column 19 for the vector items 4 to 6 and 27 for the others; for items below 9,
// "  " and unit label `result_item` at column 58 of the same row.
void draw_linkage_plot_title(float colour, const std::string& screen_mode, float result_item,
                             const std::string& title, const UnitLabels& unit_labels);

}  // namespace mech
