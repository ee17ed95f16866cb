// The choice of presenter at start: MECH_DISPLAY forces one; else the window when
// a display is there, the terminal when standard input and output are terminals,
// and headless otherwise. One that cannot start hands over to the next.
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/presenter.h"

namespace platform {

namespace {

bool env_set(const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
}

enum class Choice { Window, Terminal, Headless };

Choice first_choice() {
    const char* forced = std::getenv("MECH_DISPLAY");
    const std::string f = forced ? forced : "";
    if (f == "window") return Choice::Window;
    if (f == "terminal") return Choice::Terminal;
    if (f == "headless") return Choice::Headless;
    if (env_set("DISPLAY") || env_set("WAYLAND_DISPLAY")) return Choice::Window;
    if (isatty(0) && isatty(1)) return Choice::Terminal;
    return Choice::Headless;
}

}  // namespace

std::unique_ptr<Presenter> choose_presenter() {
    const Choice first = first_choice();
    if (first == Choice::Window) {
        if (auto p = make_window_presenter()) return p;
    }
    if (first != Choice::Headless) {
        if (auto p = make_terminal_presenter()) return p;
    }
    return make_headless_presenter();
}

}  // namespace platform
