// The six-bar design file (extension "IP6", 72 lines): its reader, called by the
// input menu with channel 2 open on the file, and its writer, called by the data
// listing with channel 1 open on the file.
#pragma once

namespace hexrik {

// Reads the open channel 2; failure_flag 0 when the design was taken over,
// 1 when the file was refused (the design is then unchanged).
void six_bar_read_design_file(float& failure_flag);
// Writes the 72 lines to the open channel 1; true when every line was written.
bool six_bar_write_design_file();

}  // namespace hexrik
