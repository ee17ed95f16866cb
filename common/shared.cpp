// The one instance of each shared block and of the shared-services traps, reached
// by every module through session(), colours(), comsub1_trap() and graphsub_trap().
#include "common/shared.h"

namespace mech {

SharedSession& session() {
    static SharedSession s;
    return s;
}

ColourScheme& colours() {
    static ColourScheme c;
    return c;
}

platform::Trap& comsub1_trap() {
    static platform::Trap t;
    return t;
}

platform::Trap& graphsub_trap() {
    static platform::Trap t;
    return t;
}

}  // namespace mech
