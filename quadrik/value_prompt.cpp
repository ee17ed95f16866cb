// The value prompt shared by the four-bar keyboard dialog and the synthesis inputs.
#include "quadrik/value_prompt.h"

#include "common/prompts.h"
#include "platform/console.h"

namespace quadrik {

std::string ask_value_answer(const std::string& prompt, float shown, const std::string& unit) {
    mech::prompt_return_accepts();
    pc::print_number(shown);
    pc::println("  " + unit);
    pc::println();
    pc::spaces(20);
    return pc::input_text(prompt);
}

void ask_value(const std::string& prompt, float& value, const std::string& unit) {
    const std::string answer = ask_value_answer(prompt, value, unit);
    if (!answer.empty()) value = static_cast<float>(platform::text_to_number(answer));
}

}  // namespace quadrik
