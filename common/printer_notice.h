// The printer notice before an output job goes to the printer (module COMSUB1).
// Called by open_print_destination.
#pragma once

namespace mech {

// The printer notice; closes all files and opens "LPT1:" as channel 1.
void printer_setup();

}  // namespace mech
