// The step-size question of the print menus (module COMSUB1). Called by every
// program's PRINT item.
#pragma once

namespace mech {

// "Select step size for printing table ( 1 = all values ) ?"; a step below 1 is 1.
void choose_table_step(float& step);

}  // namespace mech
