// The engine analyser: runs its shell on the machine.
#include "engine/shell.h"
#include "platform/machine.h"

int main() { return platform::run_program("ENGINE", engine::engine_main_menu); }
