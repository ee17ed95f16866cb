// The one instance of the dynamics analyser's data, reached by every module of
// the program through tv().
#include "torvalex/design.h"

namespace torvalex {

DynamicsModule& tv() {
    static DynamicsModule m;
    return m;
}

}  // namespace torvalex
