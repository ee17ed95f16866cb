// The cam design file ("CAM", 4417 lines) through the shared whole-or-nothing
// reader and writer: the writer on channel 1, the reader on channel 2, which reads
// into a scratch design and takes it over only when the file was read whole and its
// values are valid. Called by DISPLAY/SAVE and the
// input menu.
#pragma once

namespace lobriks {

// Writes the lines on channel 1 (opened by the caller); true when every one was
// written whole.
bool cam_write_design_file(float condition_rows, float result_rows);
// Sets design_file_incompatible: 0 when the design was taken over, 1 otherwise.
void cam_read_design_file(float condition_rows, float result_rows);

struct CamModule;
// True when every value of segments 1 to the segment count and the settings a
// file carries lie where their dialogs would put them (segment count, current
// segment, angles with their start and end angles, types, rise and fall lifts,
// conditions, shaft speed, user name, follower train, print step, follower type,
// flags).
bool cam_design_values_valid(const CamModule& m);

}  // namespace lobriks
