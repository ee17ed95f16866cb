// The destination menu of the output job: screen, printer or a disk file (module
// COMSUB1). Called by open_print_destination.
#pragma once

namespace mech {

// The destination menu (0 to 2); an empty answer keeps the destination.
void choose_print_destination(float& destination);

}  // namespace mech
