// BALANCE of the engine analyser (main-menu item 6): the counterweight on the
// crank of the single cylinder. Called by the main menu.
#pragma once

namespace engine {

void engine_balance_crank();
// The lumped masses at the crankpin and the wristpin, shown before each question
// of the counterweight.
void show_lumped_masses();

}  // namespace engine
