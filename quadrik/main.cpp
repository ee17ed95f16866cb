// The four-bar linkage analyser: runs the shell on the machine until the program ends.
#include "platform/machine.h"
#include "quadrik/shell.h"

int main() { return platform::run_program("QUADRIK", quadrik::four_bar_main_menu); }
