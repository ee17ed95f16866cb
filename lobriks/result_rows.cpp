// Extremes and span of one kind of a result table (module CAMSUBS).
#include "lobriks/result_rows.h"

#include "lobriks/error_trap.h"

namespace lobriks {

namespace {

// The row the extremes start from: row 1, unless the interval leaves it out (a
// single segment), then its own first row, so that no other segment's value counts.
int start_row(float first, float last) {
    return first <= 1 && 1 <= last ? 1 : platform::index_of(first);
}

}  // namespace

void result_row_extremes(const platform::Table2<float>& table, int kind, float first, float last,
                         float& largest, float& smallest, float& largest_index,
                         float& smallest_index) {
    camsubs_trap().run_keeping(
        [&] {
            const int start = start_row(first, last);
            largest = smallest = table(kind, start);
            largest_index = smallest_index = static_cast<float>(start);
            for (float i = first; i <= last; ++i) {
                const float value = table(kind, platform::index_of(i));
                if (value > largest) {
                    largest = value;
                    largest_index = i;
                }
                if (value < smallest) {
                    smallest = value;
                    smallest_index = i;
                }
            }
        },
        largest, smallest, largest_index, smallest_index);
}

void result_row_span(const platform::Table2<float>& table, int kind, float first, float last,
                     float& span) {
    float largest = 0, smallest = 0, largest_index = 0, smallest_index = 0;
    result_row_extremes(table, kind, first, last, largest, smallest, largest_index, smallest_index);
    span = largest - smallest;
}

void flywheel_torque_extremes(const platform::Table1<float>& table, float first, float last,
                              float& largest, float& smallest) {
    camsubs_trap().run_keeping(
        [&] {
            largest = smallest = table(start_row(first, last));
            for (float i = first; i <= last; ++i) {
                const float value = table(platform::index_of(i));
                if (value > largest) largest = value;
                if (value < smallest) smallest = value;
            }
        },
        largest, smallest);
}

}  // namespace lobriks
