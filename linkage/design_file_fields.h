// The mapping between a four-bar design and the common lines of the linkage
// design file, for the programs whose module and design record name these items
// as the four-bar program's do: the module's version, file name, identity, unit
// labels and angle range; the design's lengths, coupler point, crank motion,
// assembly, calculation mode, description and Grashof class. Each program maps
// the lines that are its own (lines 14 to 35, the options of lines 62 to 66,
// lines 67, 68, 70 and 72) and decides which file name it takes. Used by the
// four-bar and dynamics design files.
#pragma once

#include "linkage/calc_dialogs.h"
#include "linkage/design_file_items.h"
#include "linkage/design_file_layout.h"
#include "linkage/geometry.h"

namespace mech {

// The common lines of the design in memory.
template <class Module, class Design>
LinkageDesignFile common_design_lines(const Module& m, const Design& d) {
    LinkageDesignFile f;
    put_identity_items(m.version, m.file_name, m.identity, f);
    put_link_items(d, f);
    f.motion = d.motion;
    f.assembly_code = d.assembly_code;
    f.calculation_mode = d.calculation_mode;
    put_unit_labels(m.config, f);
    f.angle_range = m.config.angle_range;
    f.calculation_mode_again = d.calculation_mode;
    f.description = d.description;
    f.grashof_flag = d.grashof_flag;
    return f;
}

// Takes the common lines of a file read whole: the identity but the file name,
// the lengths with the coupler point's texts and the stored link lengths, the
// crank motion and range texts, the assembly, the unit labels, the angle range,
// the calculation mode (from line 71), the description and the Grashof class.
template <class Module, class Design>
void take_common_design_lines(const LinkageDesignFile& f, Module& m, Design& d,
                              LinkLengths& link_lengths) {
    m.identity = f.identity;
    take_link_items(f, d);
    store_link_lengths(d.l2, d.l3, d.l4, d.l1, d.coupler_distance, link_lengths);
    take_motion_items(f.motion, d.motion);
    d.assembly_code = f.assembly_code;
    set_assembly_from_code(d.assembly_code, d.assembly_sign, d.assembly_text);
    take_unit_labels(f, m.config);
    m.config.angle_range = f.angle_range;
    d.calculation_mode = f.calculation_mode_again;
    d.description = f.description;
    d.grashof_flag = f.grashof_flag;
}

}  // namespace mech
