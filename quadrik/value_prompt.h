// The value prompt of the four-bar keyboard dialog and of the synthesis module:
// the current value with its unit on the accepts-value line, an empty line, then
// the prompt after 20 blanks. Called by the input dialog and every synthesis input.
#pragma once
#include <string>

namespace quadrik {

// Shows the prompt for the value `shown` in `unit` and returns the answer as typed
// (empty: the caller keeps its value).
std::string ask_value_answer(const std::string& prompt, float shown, const std::string& unit);

// The same for a plain number: a non-empty answer sets the value to its number
// (a text that is no number gives 0).
void ask_value(const std::string& prompt, float& value, const std::string& unit);

}  // namespace quadrik
