// The dynamics design file (extension "IP4", the 74-line linkage layout with the
// CG vectors, masses, inertias and loads as the program's own block): its reader,
// which also takes the common lines of a four-bar design file, called by the
// input menu with channel 2 open on the file, and its writer, called by the data
// listing with channel 1 open on the file.
#pragma once

namespace torvalex {

// Reads the design from channel 2 into a scratch record and takes it over only
// when all 74 lines were read. design_read_failed := 0 when the design was taken
// over, 1 when the file is not a design file of this program's version (or of
// the four-bar program's) or could not be read whole; the design in memory is
// then the one that was there.
void dynamics_read_design_file(float& design_read_failed);

// Writes the 74 lines to channel 1; stops at the first line that was not written.
// True when every line was written whole.
bool dynamics_write_design_file();

}  // namespace torvalex
