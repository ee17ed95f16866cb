// The geared five-bar design file (extension "IP5"): its items and their writer.
// The five-bar program writes it for DISPLAY/SAVE and the four-bar program for its
// five-bar export; the caller opens the output channel (channel 1) on the file
// before and closes it after.
#pragma once
#include <string>
#include <vector>

namespace mech {

struct FiveBarDesignFile {
    std::string program_name = "PENTRIK", version, file_name, user_name;
    float design_number = 0;
    std::string date, time;
    float l1 = 0;  // ground, O2 to O5
    float l2 = 0;  // driver crank
    float l3 = 0;  // first coupler
    float l4 = 0;  // second coupler
    float l5 = 0;  // driven crank
    float coupler_distance = 0;  // from I 2,3
    float coupler_angle = 0;     // to link 3, radians
    float gear_ratio = 1;        // with its sign
    float phase = 0;             // of the driven gear, radians
    float time_start = 0, time_final = 0, time_step = 0;
    float theta2_at_time_zero = 0;  // radians
    float omega2 = 0, alpha2 = 0;
    std::string range_start_text, range_final_text, range_step_text;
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

}  // namespace mech
