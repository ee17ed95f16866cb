// The units dialog of the program that runs (see unit_label_dispatch.h).
#include "common/unit_label_dispatch.h"

#include "common/units.h"

namespace mech {

void set_unit_labels_for_program(const std::string& program_name, UnitLabels& labels, int n,
                                 float& program_parameter) {
    if (program_name == "LOBRIKS") {
        set_cam_unit_labels(labels, n);
    } else if (program_name == "ENGINE") {
        set_engine_unit_labels(labels, n, program_parameter, 0);
    } else {
        set_linkage_unit_labels(labels, n);
    }
}

}  // namespace mech
