// Rounding to single precision from a value known only to within an error.
//
// The linkage programs keep their results in single precision. When a result is
// worked out by a shorter road than the one that defines it, and the two agree
// to within a known relative error, both round to the same single unless a
// rounding boundary (a midpoint between two singles) lies between them.
// `rounds_to_single` tells whether that is so; when it is not, the caller works
// the result out the defining way.
#pragma once
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace mech {

// Whether every value within |x| * relative_error of x rounds to the same
// single as x, rounding to nearest; that single in `rounded` when it does. 0 is
// its own answer (its error is 0). A value outside the normal singles answers
// no, and is not converted, so the answer raises no flag the error trap reads.
inline bool rounds_to_single(double x, double relative_error, float& rounded) {
    if (x == 0) {
        rounded = static_cast<float>(x);
        return true;
    }
    const double size = std::fabs(x);
    // Quiet comparisons: a value that is not a number raises no flag here.
    if (!(std::isgreaterequal(size, FLT_MIN) && std::islessequal(size, FLT_MAX))) return false;
    rounded = static_cast<float>(x);
    // Half the spacing of the singles beside the rounded one, 2^(e - 24) for a
    // single of exponent e, or half of that at a power of two, below which the
    // spacing halves; built as a double from the single's exponent.
    std::uint32_t bits;
    std::memcpy(&bits, &rounded, sizeof bits);
    const std::uint64_t exponent = (bits >> 23) & 0xff;  // biased by 127
    const bool power_of_two = (bits & 0x7fffff) == 0;
    const std::uint64_t half_exponent = exponent - 127 + 1023 - 24 - (power_of_two ? 1 : 0);
    const std::uint64_t half_bits = half_exponent << 52;
    double half_spacing;
    std::memcpy(&half_spacing, &half_bits, sizeof half_spacing);
    return std::fabs(x - rounded) + size * relative_error < half_spacing;
}

}  // namespace mech
