// The shared blocks of the suite: the session data and the colour scheme that every
// module of a program shares, the per-program configuration record, and the traps
// of the two shared-services modules (COMSUB1 and GRAPHSUB).
#pragma once
#include <string>

#include "platform/failure.h"
#include "platform/table.h"

namespace mech {

// Unit label texts, elements 1..n (n is the program's own count, up to 20);
// element 0 is not used.
using UnitLabels = platform::Table1<std::string>;

// What the shared services take from the program that runs them, where programs
// differ. The program's shell hands its own over at start-up (session().profile),
// before the configuration is read; a program that hands none over keeps the
// defaults.
struct ProgramProfile {
    // The program's units dialog: asks the units system and fills labels 1..n;
    // program_parameter is the program's own number of the configuration file
    // (line 4), which the dialog may set. None: the shared dialog of the 15
    // linkage labels (set_linkage_unit_labels).
    void (*set_unit_labels)(UnitLabels& labels, int n, float& program_parameter) = nullptr;
    // True when the help menu's angle-range topic sets its argument 7 to 1; false
    // for a program whose argument 7 is a stored value of its own, which the angle
    // range must leave as it was.
    bool angle_topic_sets_argument7 = true;
};

// The configuration a program's main module owns for the whole run.
struct ProgramConfig {
    std::string screen_mode = "C";  // "C", "E" or "V"
    std::string monitor_type = "M";  // "C" colour, "M" monochrome
    std::string angle_range = "360";  // "360", "180" or "abs"
    float program_parameter = 0;
    UnitLabels unit_labels{0, 20};
};

struct SharedSession {
    float wait_loop_count = 0;
    float background_grey = 0;
    std::string program_name;
    ProgramProfile profile;
    float disk_error_flag = 0;
    float last_error_code = 0;
    std::string file_extension;
    std::string drive_name = "C:";
    std::string subdirectory_name;
    float config_missing_flag = 0;
    // The screen mode the shared-services traps restore the colours with: empty,
    // unless the program keeps its own mode here as well.
    std::string shared_screen_mode;
};

struct ColourScheme {
    float text_colour = 7, background_colour = 0, sidebar_colour = 7, link_colour = 7,
          label_colour = 7, title_colour = 7, pivot_colour = 7, coupler_colour = 7, tic_colour = 7,
          menu_colour = 7;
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
