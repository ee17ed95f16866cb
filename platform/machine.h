// The machine: one object that owns all state of the emulated PC (text screen,
// graphics, keyboard, channels, printer) and its presenter. Programs reach it with
// platform::machine(); tests make their own and install it.
#pragma once
#include <memory>

#include "channels.h"
#include "devices.h"
#include "graphics.h"
#include "keyboard.h"
#include "presenter.h"
#include "textscreen.h"

namespace platform {

class Machine {
public:
    // Without a presenter the machine runs headless on standard input and output.
    explicit Machine(std::unique_ptr<Presenter> presenter);
    ~Machine();

    TextScreen text;
    Graphics gfx;
    Keyboard keys;
    Channels channels;
    Printer printer;

    Presenter& presenter() { return *presenter_; }
    const Presenter& presenter() const { return *presenter_; }

    // Whether the presenters show the text cursor: on the text screen always, on a
    // graphics screen only while a line is being edited.
    bool cursor_shown() const { return !gfx.shown() || keys.editing(); }

    // The program starts waiting for a key or a line.
    void frame() { presenter_->frame(*this); }
    // Shows the picture now.
    void present() { presenter_->present(*this); }
    // The animation delay: the picture is shown, then a real pause of
    // count x delay_unit_us (none in headless runs).
    void delay_loop(double count);
    static constexpr double delay_unit_us = 40.0;

    // The shell: ends the run (closes files, giving up those not finished; gives the
    // presenter its last screen).
    // Only the first call does anything.
    void shutdown();

private:
    std::unique_ptr<Presenter> presenter_;
    bool finished_ = false;
};

// The machine of the running program. Installed by run_program or by a test;
// when none is installed, a headless machine of its own.
Machine& machine();
void install_machine(Machine* m);

// Runs a program's main routine on a machine with the chosen presenter: catches
// EndProgram (exit status as given), InputEnded (status 3, a message on stderr) and
// an untrapped Failure (its text, status 1); closes all files and restores the
// screen on every way out. A file still open then was not finished: it keeps
// nothing (Channels::discard_all). A print job that could not be delivered by then
// is said in one line on stderr; the exit status stays.
int run_program(const char* program_name, void (*main_routine)());

}  // namespace platform
