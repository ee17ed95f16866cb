// The one instance of the engine analyser's data, reached by every routine of the
// program through em().
#include "engine/design.h"

namespace engine {

EngineModule& em() {
    static EngineModule m;
    return m;
}

}  // namespace engine
