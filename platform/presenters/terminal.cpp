// The terminal presenter. Not available yet: the choice falls back.
#include "platform/presenter.h"

namespace platform {
std::unique_ptr<Presenter> make_terminal_presenter() { return nullptr; }
}  // namespace platform
