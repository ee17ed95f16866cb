// The keyboard dialog of the engine analyser's input menu (input item 1), the
// stroke-cycle question and the checked value prompt, which the balance dialog
// also uses. Called by the input menu and the balance.
#pragma once
#include <string>

namespace engine {

void engine_enter_design_data();
void choose_stroke_cycle(float& stroke_cycle);

struct ValueRule;

// The value prompt of the dialogs (mech::ask_value: the accepted value, an empty
// line and the prompt), asked again with the reason until the value keeps the rule.
void ask_value(const std::string& prompt, float& value, const ValueRule& rule);

}  // namespace engine
