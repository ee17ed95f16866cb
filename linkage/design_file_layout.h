// The layout of the linkage design files, read and written by the four-bar,
// dynamics and six-bar programs: the 74-line file of the four-bar and dynamics
// programs and the six-bar file, whose tail ends at line 72 (no description and
// Grashof lines). Lines 1 to 13 and the tail from line 36 are common and live
// here; lines 14 to 35 are each program's own block, which the program reads or
// writes between the head and the tail. The six-bar file keeps its reserved
// number in line 45, the assembly code's line, and its results flag in line 68.
#pragma once
#include <array>
#include <string>

#include "common/design_file_io.h"
#include "common/shared.h"
#include "linkage/record_blocks.h"
#include "linkage/stored_run_check.h"

namespace mech {

constexpr int linkage_file_label_count = 15;

// The common items of a linkage design file, in the order of the lines.
struct LinkageDesignFile {
    // lines 1 to 13
    std::string program_name, version, file_name;
    DesignIdentity identity;
    float l2 = 0, l3 = 0, l4 = 0, l1 = 0;  // crank, coupler, rocker, ground
    float coupler_distance = 0;
    float coupler_angle = 0;  // radians
    // lines 36 to 46
    CrankMotion motion;  // lines 36 to 44
    float assembly_code = 1;
    float calculation_mode = 1;
    // lines 47 to 61: unit labels 1 to 15 (element 0 is line 47)
    std::array<std::string, linkage_file_label_count> unit_labels;
    // lines 62 to 66: trace, pause and suppress-links options and two more
    // answers (the four-bar's centrode and autoscale options)
    std::array<std::string, 5> options;
    float link_or_point_choice = 1;  // line 67
    float line68_value = 0;  // line 68: the program's own number
    std::string angle_range;  // line 69
    float plot_style = 0;  // line 70
    float calculation_mode_again = 1;  // line 71
    float print_step = 0;  // line 72
    std::string description;  // line 73
    std::string grashof_flag;  // line 74
};

// Labels 1 to 15 of the configuration as lines 47 to 61, and back.
void put_unit_labels(const ProgramConfig& config, LinkageDesignFile& f);
void take_unit_labels(const LinkageDesignFile& f, ProgramConfig& config);

// The run settings of a file read whole with their lines: the time step (38),
// the crank-angle step (44), the assembly code (45) and the calculation mode
// (46, and 71, which the design takes).
StoredRunSettings stored_run_settings(const LinkageDesignFile& f);

// Lines 1 and 2 only: the program name and the version.
void read_linkage_file_identity(DesignFileReader& in, LinkageDesignFile& f);
// Lines 3 to 13.
void read_linkage_file_head(DesignFileReader& in, LinkageDesignFile& f);
// Lines 36 to 74.
void read_linkage_file_tail(DesignFileReader& in, LinkageDesignFile& f);
// Lines 36 to 72 (the six-bar file).
void read_linkage_file_tail_72(DesignFileReader& in, LinkageDesignFile& f);

// Lines 1 to 13; lines 36 to 74; lines 36 to 72 (the six-bar file).
void write_linkage_file_head(DesignFileWriter& out, const LinkageDesignFile& f);
void write_linkage_file_tail(DesignFileWriter& out, const LinkageDesignFile& f);
void write_linkage_file_tail_72(DesignFileWriter& out, const LinkageDesignFile& f);

}  // namespace mech
