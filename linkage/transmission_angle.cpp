// The acute angle between two links of a linkage, for the result tables.
#include "linkage/transmission_angle.h"

#include <cmath>

namespace mech {

float transmission_angle(float a, float b) {
    float angle = std::fmod(std::fabs(a - b), 180.0f);
    if (angle > 90) angle = 180 - angle;
    return angle;
}

}  // namespace mech
