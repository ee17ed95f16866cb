// Look-up in the help texts built into the programs (see builtin_help.h).
#include "common/builtin_help.h"

#include "platform/files.h"

namespace mech {

std::optional<std::string_view> builtin_help_text(const std::string& file_name) {
    for (int i = 0; i < builtin_help_count; ++i) {
        const BuiltinHelp& h = builtin_help_texts[i];
        if (platform::same_ignoring_case(file_name, h.file_name))
            return std::string_view(reinterpret_cast<const char*>(h.bytes), h.size);
    }
    return std::nullopt;
}

}  // namespace mech
