// The engine design file (extension "INP"): its line layout, the reader that takes
// a design over only when the file was read whole and valid, and the writer.
// Called by the input menu (reading) and the design listing (writing).
#pragma once

namespace engine {

// Reads the file open on channel 2; design_file_incompatible := 1 when it is
// refused (another program or version, a short file, a cylinder count or firing
// order that the cylinder tables cannot hold), else 0.
void engine_read_design_file();
// Writes the current design on channel 1; true when every line was written.
bool engine_write_design_file();

}  // namespace engine
