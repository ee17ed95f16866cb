// How the emulated PC is shown and driven: a presenter shows the screen and brings
// the keys. Three exist: window (SDL2), terminal, and headless (scripted runs).
#pragma once
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>

#include "keys.h"

namespace platform {

class Machine;

class Presenter {
public:
    virtual ~Presenter() = default;

    // The program starts to wait for a key or a line (headless: the screen is
    // written out; window and terminal: the screen is shown).
    virtual void frame(const Machine& m) = 0;
    // Show the current picture now (animations call it before each erase pass).
    virtual void present(const Machine& m) = 0;
    // Next key. wait = false: a key only if one is there now. wait = true: block
    // until one comes; std::nullopt then means the input has ended.
    virtual std::optional<Key> read_key(const Machine& m, bool wait) = 0;
    // A real pause of the given length (headless: none).
    virtual void sleep_ms(const Machine& m, int ms) = 0;
    // The program ends (the last screen is written or shown, the terminal restored).
    virtual void finish(const Machine& m) = 0;
    virtual std::string name() const = 0;
};

// Chooses by MECH_DISPLAY (window, terminal, headless), else the window when a
// display is available, else the terminal when stdin and stdout are terminals,
// else headless. A presenter that cannot start falls back to the next one.
std::unique_ptr<Presenter> choose_presenter();

// Headless on standard input and output, or on the given streams (tests).
std::unique_ptr<Presenter> make_headless_presenter();
std::unique_ptr<Presenter> make_headless_presenter(std::istream& in, std::ostream& out);
std::unique_ptr<Presenter> make_window_presenter();  // nullptr when no window can open
std::unique_ptr<Presenter> make_terminal_presenter();  // nullptr when not a terminal

}  // namespace platform
