// The help texts built into the programs at build time (help/*.HLP), so that a
// program copied or installed anywhere has its help. Read by the help menu
// (common/help.cpp) when the current directory holds no help file of that name.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace mech {

struct BuiltinHelp {
    const char* file_name;  // the program name + ".HLP"
    const unsigned char* bytes;
    unsigned long size;
};

// The generated table (help_texts.cpp in the build folder).
extern const BuiltinHelp builtin_help_texts[];
extern const int builtin_help_count;

// The built-in text of a help file, its name matched without regard to case;
// nothing when the suite has no help file of that name.
std::optional<std::string_view> builtin_help_text(const std::string& file_name);

}  // namespace mech
