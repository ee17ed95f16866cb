// The one instance of the six-bar analyser's data, reached by every module of the
// program through hx().
#include "hexrik/design.h"

namespace hexrik {

void SixBarResults::clear() {
    for (auto* t : {&link_angles, &link_omegas, &link_alphas, &point_positions, &point_velocities,
                    &point_accelerations, &velocity_ratios, &mechanical_advantages})
        t->fill(0.0f);
}

SixBarModule& hx() {
    static SixBarModule m;
    return m;
}

}  // namespace hexrik
