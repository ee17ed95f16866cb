// The five-bar export of the four-bar analyser: the geared five-bar (gear ratio 1)
// whose coupler point traces the current four-bar's coupler curve, written as a
// five-bar design file for the five-bar program. Called by the data listing when
// it goes to a disk file.
#pragma once
#include "linkage/five_bar_file.h"

namespace quadrik {

// The geared five-bar of the current design, with the design's names, ranges,
// speeds, unit labels and description.
mech::FiveBarDesignFile five_bar_equivalent();

// Writes five_bar_equivalent() to channel 1 (open on the file). True when every
// line was written whole.
bool export_five_bar_design();

}  // namespace quadrik
