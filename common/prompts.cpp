// The prompts and key waits of every dialog (the value prompt, the numbered-menu
// answer), print_at and the restore of the text
// colours (module COMSUB1). Called by every module of every program.
#include "common/prompts.h"

#include <cctype>
#include <cmath>

#include "common/numeric.h"
#include "platform/console.h"
#include "platform/table.h"

namespace mech {

// Builds console dialogs in layers: small routines print fixed texts and read one line,
// take_number_answer applies the keep-on-empty rule, and the menu routines add a range test and a
// refusal on top. Results go back through float references or return values, and no state is kept
// here between calls. Some routines leave the line open, so the text that completes it must be
// printed next.
void press_any_key() {
    pc::println();
    pc::spaces(20);
    pc::println("Press Any Key to Continue ");
    wait_for_key();
}

void wait_for_key() { pc::wait_key(); }

void show_improper_response() {
    pc::spaces(40);
    pc::println("Improper Response");
    wait_for_key();
}

void prompt_return_accepts() {
    pc::println();
    pc::println();
    pc::spaces(10);
    pc::print(" <Return> Accepts Value of  ");
}

void accepts_number(float value) {
    prompt_return_accepts();
    pc::print_number(value);
    pc::println();
}

void accepts_text(const std::string& text) {
    prompt_return_accepts();
    pc::println(text);
}

bool take_number_answer(const std::string& answer, float& value, double divisor) {
    // Tested before the conversion, which would otherwise turn a bare Return into a number and
    // overwrite the value.
    if (answer.empty()) return false;
    // With divisor 10, an answer of 25 stores 2.5.
    value = static_cast<float>(platform::text_to_number(answer) / divisor);
    return true;
}

std::string ask_value_answer(const std::string& prompt, float shown, const ValuePrompt& form) {
    prompt_return_accepts();
    pc::print(form.caption);
    pc::print_number(shown);
    pc::println(form.unit ? "  " + *form.unit : "");
    pc::println();
    pc::spaces(form.indent);
    return pc::input_text(prompt);
}

bool ask_value(const std::string& prompt, float& value, const ValuePrompt& form) {
    return take_number_answer(ask_value_answer(prompt, value, form), value);
}

void input_choice(float& value, std::string& answer) {
    pc::println();
    pc::spaces(50);
    answer = pc::input_text("Choice ");
    value = static_cast<float>(platform::text_to_number(answer));
}

void input_choice_keeping(float& value) {
    // input_choice overwrites its value even on an empty answer, so it gets a throwaway variable
    // and only the text decides.
    float typed = 0;
    std::string answer;
    input_choice(typed, answer);
    take_number_answer(answer, value);
}

void input_choice_or_exit(float& value, std::string& answer) {
    pc::println();
    pc::spaces(30);
    pc::print(" <Ret> - EXIT");
    input_choice(value, answer);
}

namespace {

bool menu_takes(float value, float high, const NumberedMenu& menu) {
    float flag = 0;
    // The range is tested before any rounding: with high 5, an answer of 5.4 is refused although
    // it would round to 5, and the further test sees only numbers inside the range.
    check_range(value, 1, high, flag);
    if (flag != 0) return false;
    if (menu.refuse_fraction && value != std::floor(value)) return false;
    return !menu.valid || menu.valid(platform::index_of(value));
}

void show_refusal(MenuRefusal refusal) {
    if (refusal == MenuRefusal::silent) return;
    show_improper_response();
    if (refusal == MenuRefusal::message_and_key_wait) wait_for_key();
}

}  // namespace

float choose_numbered_value(float high, const NumberedMenu& menu) {
    float value = 0;
    std::string answer;
    input_choice_or_exit(value, answer);
    // Accepted numbers start at 1, so -1 and 0 stay free as signals. Without zero_leaves a typed 0
    // fails the range test and counts as refused.
    if (answer.empty() || (menu.zero_leaves && value == 0)) return -1;
    if (menu_takes(value, high, menu)) return value;
    show_refusal(menu.refusal);
    return 0;
}

int choose_numbered_item(float high, const NumberedMenu& menu) {
    return platform::index_of(choose_numbered_value(high, menu));
}

void ask_choice(float& choice, float low, float high, const std::function<void()>& show_menu,
                MenuRefusal refusal) {
    for (;;) {
        show_menu();
        accepts_number(choice);
        // The number is stored before the range test, so a refused 7 is what the next pass offers
        // unless show_menu() sets another.
        input_choice_keeping(choice);
        float flag = 0;
        check_range(choice, low, high, flag);
        if (flag == 0) return;
        show_refusal(refusal);
    }
}

void show_no_data_message() {
    pc::cls();
    pc::locate(12, 20);
    pc::println("No Data To Display, Print or Plot");
    pc::locate(14, 20);
    pc::println("Use Items 1 and 3 on Main Menu First");
    press_any_key();
}

void print_at(float column, float row, const std::string& text) {
    // locate takes the row first and counts from 1: column 12.7, row 3 becomes row 4, column 13.
    pc::locate(static_cast<int>(std::floor(row)) + 1, static_cast<int>(std::floor(column)) + 1);
    pc::print(text);
}

void restore_text_colours(const std::string& screen_mode, float foreground, float background) {
    if (screen_mode == "C") {
        pc::color(7, 0);
    } else if (screen_mode == "E" || screen_mode == "V") {
        set_console_colours(foreground, background);
    }
}

void set_console_colours(float foreground, float background) {
    pc::color(platform::index_of(foreground), platform::index_of(background));
}

std::string upper_case(std::string text) {
    // toupper needs a value in the unsigned char range; a plain char may be negative, hence the
    // inner cast.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace mech
