// The four-bar design file (extension "IP4", the 74-line linkage layout with the
// synthesis data, drive and subdirectory as the program's own block): its reader,
// called by the input menu with channel 2 open on the file, and its writer, called
// by the data listing with channel 1 open on the file.
#pragma once

namespace quadrik {

// Reads the design from channel 2 into a scratch record and takes it over only
// when all 74 lines were read. failure_flag := 0 when the design was taken over,
// 1 when the file is not a design file of this program and version or could not
// be read whole (the design in memory is then the one that was there).
void four_bar_read_design_file(float& failure_flag);

// Writes the 74 lines to channel 1; stops at the first line that was not written.
// True when every line was written whole.
bool four_bar_write_design_file();

}  // namespace quadrik
