// The one instance of the geared five-bar analyser's data, reached by every
// module of the program through gm().
#include "pentrik/design.h"

namespace pentrik {

void FiveBarResults::clear() {
    for (auto* t : {&link_angles, &link_omegas, &link_alphas, &point_velocities,
                    &point_accelerations, &point_positions, &velocity_ratio, &mechanical_advantage})
        t->fill(0.0f);
}

FiveBarModule& gm() {
    static FiveBarModule m;
    return m;
}

}  // namespace pentrik
