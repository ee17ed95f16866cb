// The geared five-bar design file (extension "IP5"): its items, their writer and
// their reader, on one layout. The five-bar program writes it for DISPLAY/SAVE and
// the four-bar program for its five-bar export; the caller opens the output
// channel (channel 1) on the file before and closes it after. The five-bar
// program reads it for its input menu: identity first (lines 1 and 2, for the
// version check), then the rest into a scratch record that it takes over only
// when the reader read every item (read_whole_or_refuse).
#pragma once
#include <string>
#include <vector>

#include "common/design_file_io.h"
#include "linkage/record_blocks.h"
#include "linkage/stored_run_check.h"

namespace mech {

struct FiveBarDesignFile {
    std::string program_name = "PENTRIK", version, file_name;
    DesignIdentity identity;
    float l1 = 0;  // ground, O2 to O5
    float l2 = 0;  // driver crank
    float l3 = 0;  // first coupler
    float l4 = 0;  // second coupler
    float l5 = 0;  // driven crank
    float coupler_distance = 0;  // from I 2,3
    float coupler_angle = 0;  // to link 3, radians
    float gear_ratio = 1;  // with its sign
    float phase = 0;  // of the driven gear, radians
    CrankMotion motion;
    float assembly_code = 1;  // 1 OPEN, 2 CROSSED
    float calculation_mode = 1;
    std::vector<std::string> unit_labels;  // labels 1 to n, one line each
    std::string description;
};

// Writes the items one per line to channel 1 through the linkage trap: 28 + n
// lines for n unit labels (43 with 15). Reports nothing itself; a failure while
// writing reaches the linkage trap, and the writing stops at the first line that
// was not written. True when every line was written whole.
bool write_five_bar_design_file(const FiveBarDesignFile& f);

// The run settings of a file read whole with their lines: the time step (19),
// the crank-angle step (25), the assembly code (26) and the calculation mode (27).
StoredRunSettings stored_run_settings(const FiveBarDesignFile& f);

// Lines 1 and 2: the program name and the version.
void read_five_bar_file_identity(DesignFileReader& in, FiveBarDesignFile& f);
// Lines 3 to 28 + n, with n the size of f.unit_labels (size it first: 15 in the
// linkage programs).
void read_five_bar_file_body(DesignFileReader& in, FiveBarDesignFile& f);

}  // namespace mech
