// The keyboard: key polling and waiting, and the line editor of the PC's INPUT
// statement ("? " prompts, the editing keys, "Redo from start", the double-quote
// rule for commas).
#pragma once
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "keys.h"

namespace platform {

class Machine;

class Keyboard {
public:
    explicit Keyboard(Machine& m) : m_(m) {}

    // A key if one is waiting, else nothing (never waits for the user; a scripted
    // run takes the next key of its script, and ends when the script has ended).
    std::optional<Key> poll();
    // Waits for a key (the screen is shown first). Throws InputEnded when the
    // input of a scripted run has ended.
    Key wait_key();
    // Keys pushed back or queued by tests.
    void push(const Key& k) { queue_.push_back(k); }

    // One edited line after the prompt; "? " is added when question is true.
    // Returns the raw line as typed (nothing dropped). The screen is shown once
    // before the first key; every line starts in insert mode (Ins toggles) and
    // holds at most 255 characters (a key past that beeps).
    std::string edit_line(const std::string& prompt, bool question);

    // INPUT of one text answer: leading blanks and trailing blanks dropped, a
    // leading double quote protects commas up to the closing one; a further item
    // after a comma gets "Redo from start" and the prompt again.
    std::string input_text(const std::string& prompt, bool question = true);
    // INPUT of one number: an answer that does not read as a number, or has a
    // further item after a comma, gets "Redo from start". Empty gives 0.
    double input_number(const std::string& prompt, bool question = true);
    // LINE INPUT: the whole line as typed, no "? " added.
    std::string line_input(const std::string& prompt);

    // True while a line is edited in insert mode (the cursor shows it).
    bool insert_mode() const { return editing_ && insert_; }
    // True while a line is being edited.
    bool editing() const { return editing_; }

private:
    Key next_key(bool wait);
    Machine& m_;
    std::deque<Key> queue_;
    bool insert_ = true;
    bool editing_ = false;
};

// Splits an INPUT answer into its items by the PC's rules: leading blanks dropped,
// an item ends at a comma; a leading double quote protects commas up to the closing
// quote; an unquoted item loses its trailing blanks.
std::vector<std::string> split_input_items(const std::string& line);

}  // namespace platform
