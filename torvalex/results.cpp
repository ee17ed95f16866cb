// The stored tables behind the result items of PRINT and PLOT.
#include "torvalex/results.h"

#include "torvalex/design.h"

namespace torvalex {

// Maps a result item number to the stored table and the column pair that hold it, without
// computing or changing anything. Torque and pin force items go through the balance state, so the
// same item number reads another table when that state changes, while the other items have one
// table each. vector_of_row joins the two choices for vector items: the table comes from
// vector_table and the columns from vector_point.
const platform::Table2<float>& torque_table() {
    const DynamicsModule& m = tv();
    if (m.balance_state == 2) return m.results.counterweight_link_torques;
    if (m.balance_state == 3) return m.results.balanced_link_torques;
    return m.results.dynamics_link_torques;
}

const platform::Table2<float>& pin_force_table() {
    const DynamicsModule& m = tv();
    if (m.balance_state == 2) return m.results.counterweight_pin_forces;
    if (m.balance_state == 3) return m.results.balanced_pin_forces;
    return m.results.dynamics_pin_forces;
}

const platform::Table2<float>& scalar_table(int item) {
    const DynamicsResults& t = tv().results;
    switch (item) {
        case 1: return t.dynamics_link_angles;
        case 2: return t.dynamics_link_omegas;
        case 3: return t.dynamics_link_alphas;
        case 7: return t.dynamics_velocity_ratio;
        case 8: return t.dynamics_mechanical_advantage;
        case 9: return torque_table();
        default: return t.smoothed_input_torque;
    }
}

const platform::Table2<float>& vector_table(int item) {
    const DynamicsResults& t = tv().results;
    if (item == 4) return t.dynamics_point_velocities;
    if (item == 5) return t.dynamics_point_accelerations;
    if (item == 6) return t.dynamics_point_positions;
    return pin_force_table();
}

// Items 4 and 5 shift the user's choice by trace_point_offset, item 10 uses it directly as the
// force index, and item 6 ignores it, because the coupler point is stored as position 2.
float vector_point(int item) {
    const DynamicsModule& m = tv();
    if (item == 6) return 2;
    if (item == 10) return m.link_or_point_choice;
    return m.link_or_point_choice + m.output.trace_point_offset;
}

void vector_of_row(int item, float i, float& x, float& y) {
    const platform::Table2<float>& t = vector_table(item);
    const float p = vector_point(item);
    // Each point takes two neighbouring columns, x then y: point 2 is read from columns 4 and 5.
    x = t(i, 2.0 * p);
    y = t(i, 2.0 * p + 1);
}

}  // namespace torvalex
