// The four-bar dynamics analyser: runs the shell on the machine until the program ends.
#include "platform/machine.h"
#include "torvalex/shell.h"

int main() { return platform::run_program("TORVALEX", torvalex::dynamics_main_menu); }
