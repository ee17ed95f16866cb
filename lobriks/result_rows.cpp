// Extremes and span of one kind of a result table (module CAMSUBS).
#include "lobriks/result_rows.h"

#include "lobriks/error_trap.h"

namespace lobriks {

void result_row_extremes(const platform::Table2<float>& table, int kind, float first, float last,
                         float& largest, float& smallest, float& largest_index,
                         float& smallest_index) {
    camsubs_trap().run([&] {
        largest = smallest = table(kind, 1);
        largest_index = smallest_index = 1;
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
    });
}

void result_row_span(const platform::Table2<float>& table, int kind, float first, float last,
                     float& span) {
    float largest = 0, smallest = 0, largest_index = 0, smallest_index = 0;
    result_row_extremes(table, kind, first, last, largest, smallest, largest_index, smallest_index);
    span = largest - smallest;
}

void flywheel_torque_extremes(const platform::Table1<float>& table, float first, float last,
                              float& largest, float& smallest) {
    camsubs_trap().run([&] {
        largest = smallest = table(1);
        for (float i = first; i <= last; ++i) {
            const float value = table(platform::index_of(i));
            if (value > largest) largest = value;
            if (value < smallest) smallest = value;
        }
    });
}

}  // namespace lobriks
