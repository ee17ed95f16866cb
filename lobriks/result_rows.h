// Extremes and span of one kind of a result table over an index interval, and the
// extremes of the flywheel-smoothed torque (module CAMSUBS). Called by the lift
// span, the follower geometry, the profile and the print and plot items.
#pragma once
#include "platform/table.h"

namespace lobriks {

// Largest and smallest value of kind over first..last with the index where each
// first occurs; both start from the value at index 1 (and its index).
void result_row_extremes(const platform::Table2<float>& table, int kind, float first, float last,
                         float& largest, float& smallest, float& largest_index,
                         float& smallest_index);
// Largest minus smallest value of kind over first..last (starting from index 1).
void result_row_span(const platform::Table2<float>& table, int kind, float first, float last,
                     float& span);

// Largest and smallest of the smoothed torque over first..last (from index 1).
void flywheel_torque_extremes(const platform::Table1<float>& table, float first, float last,
                              float& largest, float& smallest);

}  // namespace lobriks
