// The geared five-bar design file (extension "IP5"): its reader, called by the
// input menu with channel 2 open on the file, and its writer, called by the data
// listing beside a report file. The layout and its line reader and writer are the
// linkage services' (linkage/five_bar_file).
#pragma once

#include "linkage/five_bar_file.h"

namespace pentrik {

// Reads the design from channel 2 and takes it over only when the file is a
// design file of this program and version and was read whole. failure_flag := 0
// when the design was taken over, 1 when it was refused (the design in memory is
// then the one that was there).
void five_bar_read_design_file(float& failure_flag);

// Writes the design to channel 1 (open on the .IP5 file) with its notices.
// True when every line was written whole.
bool five_bar_save_design_file();

// The design's items in the file's lines.
mech::FiveBarDesignFile five_bar_file_items();
// Takes over the items of a file read whole.
void five_bar_take_over(const mech::FiveBarDesignFile& f);

}  // namespace pentrik
