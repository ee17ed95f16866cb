// The one instance of the engine analyser's data, reached by every routine of the
// program through em(), and whether its user opened the hidden mode.
#include "engine/design.h"

#include <optional>

namespace engine {

namespace {

// Built on the first use (em() or em_anew()); constant-initialised, so it is there
// (empty) before any other static is built.
std::optional<EngineModule> module;

}  // namespace

EngineModule& em() {
    if (!module) module.emplace();
    return *module;
}

EngineModule& em_anew() {
    module.emplace();
    return *module;
}

bool hidden_mode() { return em().user_name == hidden_mode_name(); }

}  // namespace engine
