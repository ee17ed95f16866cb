// The one instance of the dynamics analyser's data, reached by every module of
// the program through tv(), and the force components of a load.
#include "torvalex/design.h"

#include "common/numeric.h"

namespace torvalex {

DynamicsModule& tv() {
    static DynamicsModule m;
    return m;
}

void store_load_components(DynamicsDesign& design, ExternalLoad& load, int link) {
    float c = 0, s = 0;
    mech::cos_deg(load.force_angle, c);
    mech::sin_deg(load.force_angle, s);
    load.fx = static_cast<float>(double(load.force) * c);
    load.fy = static_cast<float>(double(load.force) * s);
    design.load_force_by_link(link) = load.force;
    design.load_angle_by_link(link) = load.force_angle;
}

}  // namespace torvalex
