// The check that a linkage design file read whole holds settings that a run can
// use: its numbers finite, its calculation modes 1, 2 or 3, its assembly codes 1
// or 2, a crank-angle step other than 0 for calculation mode 3 and a time step
// above 0 for mode 2. A file that fails it is refused whole, naming the line, and
// the design stays as it was. Called by the design-file readers of the four
// linkage programs, each with the lines of its own layout (design_file_layout.h,
// five_bar_file.h).
#pragma once
#include <string>
#include <vector>

#include "common/design_file_io.h"

namespace mech {

// A number of a design file and the line that holds it.
struct StoredNumber {
    float value = 0;
    int line = 0;
};

// The run settings of a file read whole.
struct StoredRunSettings {
    // Every line that holds the calculation mode; the design takes the last one.
    std::vector<StoredNumber> calculation_modes;
    // The assembly codes that the design takes (none when it keeps its own).
    std::vector<StoredNumber> assembly_codes;
    StoredNumber time_step;
    std::string range_step_text;  // the crank-angle step in degrees
    int range_step_line = 0;
};

// True when every number the reader took is finite and the settings can run.
// Otherwise refuses the file (refuse_design_file_line) at the first fault, in the
// order of that list, and returns false.
bool stored_run_usable_or_refuse(const DesignFileReader& in, const StoredRunSettings& run,
                                 const std::string& path);

}  // namespace mech
