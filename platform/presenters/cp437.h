// Code page 437, the PC's character set, and Unicode: the terminal presenter writes
// screen characters as UTF-8, the window presenter turns typed text back into
// PC characters.
#pragma once
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The Unicode character that shows PC character c (0 shows as a blank).
char32_t cp437_to_unicode(unsigned char c);
// The same character as UTF-8.
std::string cp437_to_utf8(unsigned char c);
// The PC character for a Unicode character, when the code page has it.
std::optional<unsigned char> unicode_to_cp437(char32_t u);
// UTF-8 text as Unicode characters; a malformed byte becomes U+FFFD.
std::vector<char32_t> utf8_decode(const std::string& text);
// One Unicode character as UTF-8.
std::string utf8_encode(char32_t u);

}  // namespace platform
