// The geared five-bar analyser: runs the shell on the machine until the program ends.
#include "platform/machine.h"
#include "pentrik/shell.h"

int main() { return platform::run_program("PENTRIK", pentrik::five_bar_main_menu); }
