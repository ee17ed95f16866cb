// The one instance of the cam designer's data, reached by every module through cam().
#include "lobriks/design.h"

namespace lobriks {

CamModule& cam() {
    static CamModule m;
    return m;
}

}  // namespace lobriks
