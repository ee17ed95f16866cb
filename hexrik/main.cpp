// The six-bar linkage analyser: runs the shell on the machine until the program ends.
#include "hexrik/shell.h"
#include "platform/machine.h"

int main() { return platform::run_program("HEXRIK", hexrik::six_bar_main_menu); }
