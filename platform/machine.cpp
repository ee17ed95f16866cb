// The machine: wiring of the PC's parts, the animation delay, the end of a run,
// and run_program, which every program's main() calls to run on a presenter.
#include "platform/machine.h"

#include <cmath>
#include <exception>
#include <iostream>

#include "platform/failure.h"
#include "platform/files.h"

namespace platform {

namespace {
Machine* current = nullptr;
constexpr double MaxDelayMs = 10000.0;  // one delay never holds the program longer
}  // namespace

Machine::Machine(std::unique_ptr<Presenter> presenter)
    : keys(*this),
      channels(*this),
      presenter_(presenter ? std::move(presenter) : make_headless_presenter()) {
    text.attach_graphics(&gfx);
    gfx.attach_text(&text);
    // Every file the PC writes (screenshots and snapshots too) meets a file-size
    // limit as a full disk.
    limit_file_size_as_full_disk();
}

Machine::~Machine() {
    if (current == this) current = nullptr;
}

void Machine::delay_loop(double count) {
    present();
    if (!(count > 0)) return;
    const double ms = std::min(count * delay_unit_us / 1000.0, MaxDelayMs);
    const int whole = static_cast<int>(std::lround(ms));
    if (whole > 0) presenter_->sleep_ms(*this, whole);
}

void Machine::shutdown() {
    if (finished_) return;
    finished_ = true;
    try {
        // A file still open now was not finished (the run ended in the middle of
        // writing it): it keeps nothing, and the old file stays.
        channels.discard_all();
    } catch (...) {
        // A file that cannot be closed at the end is lost either way; the run still ends.
    }
    presenter_->finish(*this);
}

Machine& machine() {
    if (!current) {
        static Machine fallback(nullptr);
        current = &fallback;
    }
    return *current;
}

void install_machine(Machine* m) { current = m; }

int run_program(const char* program_name, void (*main_routine)()) {
    Machine m(choose_presenter());
    install_machine(&m);
    int status = 0;
    std::string message;
    try {
        main_routine();
    } catch (const EndProgram& e) {
        status = e.status;
    } catch (const InputEnded&) {
        status = 3;
        message = std::string(program_name) + ": input ended";
    } catch (const Failure& f) {
        status = 1;
        message = failure_text(f.code) + " in " + program_name;
    } catch (const ReturnToMainMenu&) {
        status = 1;
        message = std::string(program_name) + ": no main menu to return to";
    } catch (const std::exception& e) {
        status = 1;
        message = std::string(program_name) + ": " + e.what();
    } catch (...) {
        status = 1;
        message = std::string(program_name) + ": unexpected failure";
    }
    try {
        m.shutdown();
    } catch (...) {
        if (status == 0) status = 1;
    }
    install_machine(nullptr);
    if (!message.empty()) std::cerr << message << std::endl;
    // A printout in progress at the end that could not go out (say, the printer
    // failed and the user bailed out): the run ends as it would, with one line.
    if (const int lost = m.channels.undelivered_printout())
        std::cerr << program_name << ": the printout was not delivered (" << failure_text(lost)
                  << ")" << std::endl;
    return status;
}

}  // namespace platform
