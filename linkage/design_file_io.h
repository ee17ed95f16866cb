// Reading and writing design files one line at a time through a module's trap:
// each line is one guarded statement. When the trap skips a line (the user chose
// to go on after a failure, or the trap's disk message went on by itself), the
// file is not whole: the reader and the writer then stop, touch nothing more, and
// say so through ok(). Used by the four-bar, dynamics and six-bar design files and
// the five-bar design file writer.
#pragma once
#include <string>

#include "platform/failure.h"

namespace mech {

class DesignFileReader {
public:
    DesignFileReader(platform::Trap& trap, int channel) : trap_(trap), channel_(channel) {}
    // The next item as text (ends at a comma unless quoted) or as a number (an
    // empty line gives 0). After a failed read the target keeps its value.
    void text(std::string& item);
    void number(float& item);
    // A number line that is read and dropped.
    void skip_number();
    // True while every item so far has been read.
    bool ok() const { return ok_; }

private:
    platform::Trap& trap_;
    int channel_;
    bool ok_ = true;
};

class DesignFileWriter {
public:
    DesignFileWriter(platform::Trap& trap, int channel) : trap_(trap), channel_(channel) {}
    // One line: a text as it is, a number in the free format with its sign
    // position and a trailing blank; CR LF after each.
    void line(const std::string& item);
    void line(float item);
    // True while every line so far has been written whole.
    bool ok() const { return ok_; }

private:
    template <class T>
    void write(const T& item);
    platform::Trap& trap_;
    int channel_;
    bool ok_ = true;
};

}  // namespace mech
