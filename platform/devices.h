// The printer, the clock and the memory figures of the PC. The printer channel
// hands its finished jobs to the printer; the headings, design files and plot
// legends read the clock; the error traps show the memory figures.
#pragma once
#include <string>

namespace platform {

// The printer "LPT1:". Each finished print job (the channel's close) goes to the
// file named in MECH_PRINTER (appended), else to the print spooler (lp) when it is
// installed, else to a file "LPT1.TXT" in the current directory; form feeds pass.
// A job goes into a file whole or not at all. A job the spooler refuses is given
// up with a notice that gives the spooler's words.
class Printer {
public:
    // Appends text to the job in progress.
    void write(const std::string& text) { job_ += text; }
    // Sends the job; returns a notice for the user ("" when nothing to say): where
    // the printout went (the spooler, LPT1.TXT) or that the spooler refused it.
    // Failure 61 when the printer file's disk is full, 57 when the job cannot be
    // delivered otherwise (the spooler cannot be run); the job is then kept.
    std::string finish_job();
    // Gives up the job in progress.
    void drop_job() { job_.clear(); }
    bool busy() const { return !job_.empty(); }

private:
    std::string job_;
};

// The clock: date "mm-dd-yyyy" and time "hh:mm:ss". MECH_CLOCK="mm-dd-yyyy hh:mm:ss"
// fixes both.
std::string clock_date();
std::string clock_time();

// Memory figures for the trap's report (free memory, array, stack and text space).
struct MemoryFigures {
    long free_bytes, array_space, stack_space, text_space;
};
MemoryFigures memory_figures();

}  // namespace platform
