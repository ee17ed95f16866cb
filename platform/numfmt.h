// The PC's number formats: the free format of printed numbers, picture formats
// of tables, and the forgiving text-to-number conversion. Used by every screen,
// table and file of the suite.
#pragma once
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Free format of a single-precision value: at most 7 significant digits, "-" or a
// blank in front, no leading 0 before the point, exponent form "1.234568E+07" when
// fixed notation would need more than 7 digits before or after the point.
// No trailing blank (that is added only when a number is printed).
std::string format_free_number(float value);

// The same for a double-precision value: 16 digits, exponent letter "D".
std::string format_free_number_double(double value);

// What printing a number writes: the free format and one blank after it.
std::string printed_number(float value);

// One item for a picture: a number or a text (for "\   \" fields).
using PictureItem = std::variant<double, std::string>;

// Formats the items by the picture ("##.##", "\   \##.####^^^^", ...). The picture
// repeats per item; literal characters are copied; a number too wide for its field
// is printed whole after "%".
std::string format_picture_number(const std::string& picture, const std::vector<PictureItem>& items);
std::string format_picture_number(const std::string& picture, double value);

// Reads the longest prefix of the text that is a number (blanks, tabs and line ends
// skipped anywhere); no number gives 0. Never fails.
double text_to_number(const std::string& text);

// True when the whole text (blanks aside) reads as one number, or is empty; the
// line editor's number answers use it for "Redo from start".
bool text_is_number(const std::string& text);

}  // namespace platform
