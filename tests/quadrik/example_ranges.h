// For the four-bar tests: the built-in examples with the crank-angle range over
// which each one connects (degrees).
#pragma once
#include "quadrik/examples.h"

namespace test {

struct Example {
    const char* name;
    void (*load)();
    double first_deg, last_deg;
};

inline const Example examples[] = {
    {"Testlink", quadrik::four_bar_load_example_testlink, 0, 360},
    {"Hoeckens", quadrik::four_bar_load_example_hoeckens, 0, 360},
    {"Roberts", quadrik::four_bar_load_example_roberts, 29, 75},
    {"Watts", quadrik::four_bar_load_example_watts, -40, 20},
    {"Chebyshev", quadrik::four_bar_load_example_chebyshev, 37, 90},
};

}  // namespace test
