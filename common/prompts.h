// The prompts and key waits that give every dialog of the suite its common look
// (the value prompt and the numbered-menu answer among them), the text-position
// helper of plot texts and the restore of the text colours. Called by every module
// of every program (module COMSUB1). None of them writes to the output channel;
// all work on the console.
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace mech {

// An empty line, 20 blanks and "Press Any Key to Continue ", then waits for a key.
void press_any_key();
// Waits for a key (consumed); shows nothing.
void wait_for_key();
// 40 blanks and "Improper Response", then wait_for_key.
void show_improper_response();
// Two empty lines, 10 blanks and " <Return> Accepts Value of  " (line left open):
// the caller prints the current value and ends the line.
void prompt_return_accepts();
// prompt_return_accepts with the current value after it, and the line ended.
void accepts_number(float value);
void accepts_text(const std::string& text);
// The keep-on-empty rule of every value question: an empty answer keeps the value,
// any other sets it to text_to_number(answer) / divisor (a text that is no number
// gives 0). True when the answer set the value.
bool take_number_answer(const std::string& answer, float& value, double divisor = 1);

// What differs between the value prompts of the dialogs.
struct ValuePrompt {
    int indent = 0;  // blanks before the prompt
    std::optional<std::string> unit{};  // after the value, two blanks before it
    std::string caption{};  // before the value
};
// The value prompt: prompt_return_accepts, the caption, the value shown and its unit
// (the line ended), an empty line, then the prompt ("? " added) after indent blanks.
// Returns the answer as typed.
std::string ask_value_answer(const std::string& prompt, float shown, const ValuePrompt& form = {});
// ask_value_answer showing the value itself, then take_number_answer.
bool ask_value(const std::string& prompt, float& value, const ValuePrompt& form = {});

// An empty line, 50 blanks and the prompt "Choice " ("? " added): answer := the
// text typed, value := text_to_number(answer).
void input_choice(float& value, std::string& answer);
// The choice line of input_choice; an empty answer keeps value as it is.
void input_choice_keeping(float& value);
// An empty line, 30 blanks and " <Ret> - EXIT" (line left open), then input_choice.
void input_choice_or_exit(float& value, std::string& answer);
// What a numbered menu shows when it refuses an answer: "Improper Response" (its
// key wait included), the same with a second key wait, or nothing.
enum class MenuRefusal { message, message_and_key_wait, silent };
// What a numbered menu refuses besides a number outside 1..high, and how.
struct NumberedMenu {
    bool refuse_fraction = false;  // else a fraction counts as its rounded whole number
    bool zero_leaves = false;  // 0 (a text that is no number too) leaves like an empty answer
    MenuRefusal refusal = MenuRefusal::message;
    std::function<bool(int)> valid{};  // a further test of the (rounded) item; none: all pass
};
// One answer to a numbered menu through input_choice_or_exit: the number typed
// when the menu takes it, -1 for an empty answer, 0 after the refusal for any other.
float choose_numbered_value(float high, const NumberedMenu& menu = {});
// choose_numbered_value as a whole number: the item 1..high (a fraction, unless
// refused, counts as its rounded whole number), -1 to leave, 0 after a refusal.
int choose_numbered_item(float high, const NumberedMenu& menu = {});
// A menu's choice asked until the answer lies in low..high: each time
// show_menu() shows the menu (and may set the value offered), then
// accepts_number shows the value and input_choice_keeping takes the answer (an
// empty one keeps it); an answer outside is refused as `refusal` says.
void ask_choice(float& choice, float low, float high, const std::function<void()>& show_menu,
                MenuRefusal refusal = MenuRefusal::message);
// Clears the screen and shows "No Data To Display, Print or Plot" and
// "Use Items 1 and 3 on Main Menu First", then press_any_key.
void show_no_data_message();
// Writes text at column floor(column) + 1, row floor(row) + 1 (coordinates count
// from 0), without a line end.
void print_at(float column, float row, const std::string& text);
// Text-screen colours by screen mode: "C" 7 on 0; "E"/"V" foreground on background
// (rounded to whole numbers); any other mode changes nothing.
void restore_text_colours(const std::string& screen_mode, float foreground, float background);
// Sets the console colours to the foreground on the background, whatever the screen
// mode (colour numbers rounded to whole numbers).
void set_console_colours(float foreground, float background);
// An answer upper-cased, for the questions whose answers are compared as letters.
std::string upper_case(std::string text);

}  // namespace mech
