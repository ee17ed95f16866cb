// The six-bar design file ("IP6", 72 lines).
#include "hexrik/input.h"

namespace hexrik {

// SIX-BAR-FILE: reader and writer on the shared file pieces.
void six_bar_read_design_file(float& failure_flag) { failure_flag = 1; }
bool six_bar_write_design_file() { return false; }

}  // namespace hexrik
