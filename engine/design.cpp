// The one instance of the engine analyser's data, reached by every routine of the
// program through em(), and whether its user opened the hidden mode.
#include "engine/design.h"

namespace engine {

EngineModule& em() {
    static EngineModule m;
    return m;
}

bool hidden_mode() { return em().user_name == hidden_mode_name(); }

}  // namespace engine
