// The sine and cosine of one angle, worked out together by the C library's
// sincos, which gives the same bits as its sin and cos (and is what the compiler
// calls for the sine and cosine of one angle). Called by the four-bar loop and
// the geared five-bar and six-bar solvers, which take each angle's pair once a
// step.
#pragma once
#include <cmath>

namespace mech {

struct SineCosine {
    double sin = 0, cos = 0;
};

inline SineCosine sine_cosine(double angle) {
    SineCosine e;
    sincos(angle, &e.sin, &e.cos);
    return e;
}

}  // namespace mech
