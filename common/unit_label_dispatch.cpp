// The units dialog of the program that runs (see unit_label_dispatch.h).
#include "common/unit_label_dispatch.h"

#include "common/units.h"

namespace mech {

void set_program_unit_labels(UnitLabels& labels, int n, float& program_parameter) {
    if (const auto dialog = session().profile.set_unit_labels) {
        dialog(labels, n, program_parameter);
    } else {
        set_linkage_unit_labels(labels, n);
    }
}

}  // namespace mech
