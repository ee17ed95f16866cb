// The prompts and key waits that give every dialog of the suite its common look,
// the text-position helper of plot texts and the restore of the text colours.
// Called by every module of every program (module COMSUB1). None of them writes
// to the output channel; all work on the console.
#pragma once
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
// An empty line, 50 blanks and the prompt "Choice " ("? " added): answer := the
// text typed, value := text_to_number(answer).
void input_choice(float& value, std::string& answer);
// An empty line, 30 blanks and " <Ret> - EXIT" (line left open), then input_choice.
void input_choice_or_exit(float& value, std::string& answer);
// One answer to a numbered menu through input_choice_or_exit: the item 1..high
// (a fraction counts as its rounded whole number), -1 for an empty answer, 0
// after show_improper_response for a number outside 1..high.
int choose_numbered_item(float high);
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
