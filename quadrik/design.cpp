// The one instance of the four-bar analyser's data, reached by every module of
// the program through fb().
#include "quadrik/design.h"

namespace quadrik {

void FourBarResults::clear() {
    for (auto* t : {&link_angles, &link_omegas, &link_alphas, &point_velocities,
                    &point_accelerations, &point_positions, &velocity_ratio, &mechanical_advantage,
                    &moving_centrode, &fixed_centrode})
        t->fill(0.0f);
}

FourBarModule& fb() {
    static FourBarModule m;
    return m;
}

}  // namespace quadrik
