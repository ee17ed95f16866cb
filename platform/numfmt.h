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
// Rounding is half away from zero on the exact value; a lone digit keeps no
// point (" 1E+08"); 0 and -0 give " 0". An infinity shows as the largest single
// value (" 3.402823E+38"), NaN as " NaN".
// No trailing blank (that is added only when a number is printed).
std::string format_free_number(float value);

// The same for a double-precision value: 16 digits, exponent letter "D"
// (an infinity shows as the largest double).
std::string format_free_number_double(double value);

// What printing a number writes: the free format and one blank after it.
std::string printed_number(float value);

// One item for a picture: a number or a text (for "\   \" fields).
using PictureItem = std::variant<double, std::string>;

// Formats the items by the picture ("##.##", "\   \##.####^^^^", ...). The picture
// repeats per item; literal characters are copied; a number too wide for its field
// is printed whole after "%".
// Numbers are rounded half away from zero on their decimal value as printed: 7
// significant digits for a value that is exactly a single, else 16 (so 2.675
// under "#.##" gives "2.68"). A value that rounds to zero shows no sign. The sign
// of a negative number takes one "#" position; the 0 before the point is shown
// when a position is left for it. Too wide: "%" and the number printed in a
// field just wide enough. "^^^^": the first "#" is kept for the sign, the
// mantissa fills the other positions, exponent "E+dd" (three digits after "%").
// A text in a number field counts as its number, a number in a text field as
// its free format; NaN gives "%NaN"; an infinity is the largest single value.
std::string format_picture_number(const std::string& picture,
                                  const std::vector<PictureItem>& items);
std::string format_picture_number(const std::string& picture, double value);

// Reads the longest prefix of the text that is a number (blanks, tabs and line ends
// skipped anywhere); no number gives 0. Never fails. The exponent digits may be
// missing ("1e" is 1). Magnitudes beyond the largest single value give that
// value with the sign (+-3.402823E+38); ones below the range of a double
// give 0.
double text_to_number(const std::string& text);

// True when the whole text (blanks aside) reads as one number, or is empty; a
// number needs at least one mantissa digit ("-" and "." alone are not); the
// line editor's number answers use it for "Redo from start".
bool text_is_number(const std::string& text);

}  // namespace platform
