// Which stored table PRINT and PLOT read for a result item: the tables
// of the chosen balance state, the scalar table of an item, and the vector of a
// row. Called by the print and plot files.
#pragma once
#include "platform/table.h"

namespace torvalex {

// The link torques and pin forces of balance_state (1 the design's own, 2 the
// counterweights', 3 the balanced linkage's).
const platform::Table2<float>& torque_table();
const platform::Table2<float>& pin_force_table();
// The table of scalar item 1, 2, 3, 7, 8, 9 or 11.
const platform::Table2<float>& scalar_table(int item);
// The vector of vector item 4, 5, 6 or 10 at row i: the chosen point's velocity
// or acceleration, the coupler point's position, or the chosen force of the state.
void vector_of_row(int item, float i, float& x, float& y);
// The point (column pair) of the vector item in its table.
float vector_point(int item);
const platform::Table2<float>& vector_table(int item);

}  // namespace torvalex
