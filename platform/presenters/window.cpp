// The window presenter (SDL2). Not available yet: the choice falls back.
#include "platform/presenter.h"

namespace platform {
std::unique_ptr<Presenter> make_window_presenter() { return nullptr; }
}  // namespace platform
