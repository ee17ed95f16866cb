// Short forms of the console statements the programs use most, on the running
// machine: clear, locate, print, colours, key waits and input lines.
#pragma once
#include <string>

#include "machine.h"
#include "numfmt.h"

namespace pc {

inline platform::Machine& m() { return platform::machine(); }

inline void cls() { m().text.cls(); }
inline void locate(int row, int col = 0) { m().text.locate(row, col); }
inline void print(const std::string& s) { m().text.print(s); }
inline void println(const std::string& s = "") {
    m().text.print(s);
    m().text.newline();
}
// A number as printing writes it: free format and one blank after it.
inline void print_number(float x) { m().text.print(platform::printed_number(x)); }
inline void zone() { m().text.next_zone(); }
inline void spaces(int n) { m().text.spaces(n); }
inline void tab(int n) { m().text.tab(n); }
inline void color(int fg, int bg = -1) { m().text.color(fg, bg); }
inline void beep() { m().text.beep(); }

inline platform::Key wait_key() { return m().keys.wait_key(); }
inline std::string input_text(const std::string& prompt, bool question = true) {
    return m().keys.input_text(prompt, question);
}
inline double input_number(const std::string& prompt, bool question = true) {
    return m().keys.input_number(prompt, question);
}
inline std::string line_input(const std::string& prompt) { return m().keys.line_input(prompt); }

}  // namespace pc
