// The shared blocks of the suite: the session data and the colour scheme that every
// module of a program shares, the per-program configuration record, and the traps
// of the two shared-services modules (COMSUB1 and GRAPHSUB).
#pragma once
#include <string>

#include "platform/failure.h"
#include "platform/table.h"

namespace mech {

// Unit label texts, elements 1..n (15 in the linkage programs, 20 in the engine
// analyser, 8 in the cam designer); element 0 is not used.
using UnitLabels = platform::Table1<std::string>;

// The configuration a program's main module owns for the whole run.
struct ProgramConfig {
    std::string screen_mode = "C";    // "C", "E" or "V"
    std::string monitor_type = "M";   // "C" colour, "M" monochrome
    std::string angle_range = "360";  // "360", "180" or "abs"
    float program_parameter = 0;
    UnitLabels unit_labels{0, 20};
};

struct SharedSession {
    float wait_loop_count = 0;
    float background_grey = 0;
    std::string program_name;
    float disk_error_flag = 0;
    float last_error_code = 0;
    std::string file_extension;
    std::string drive_name = "C:";
    std::string subdirectory_name;
    float config_missing_flag = 0;
    std::string shared_screen_mode;  // only the engine analyser keeps its mode here
};

struct ColourScheme {
    float text_colour = 7, background_colour = 0, sidebar_colour = 7, link_colour = 7,
          label_colour = 7, title_colour = 7, pivot_colour = 7, coupler_colour = 7,
          tic_colour = 7, menu_colour = 7;
    float inverse_video = 0;
};

SharedSession& session();
ColourScheme& colours();

// The traps of the shared-services modules; their handlers are installed at start
// (install_error_trap, install_graph_error_trap). Risky statements of these modules
// run through them: comsub1_trap().run([&]{ ... }).
platform::Trap& comsub1_trap();
platform::Trap& graphsub_trap();

}  // namespace mech
