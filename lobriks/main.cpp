// The cam designer: runs the shell on the machine until the program ends.
#include "lobriks/shell.h"
#include "platform/machine.h"

int main() { return platform::run_program("LOBRIKS", lobriks::cam_dimension_result_arrays); }
