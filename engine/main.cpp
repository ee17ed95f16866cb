// The engine program: for now it shows its name and ends.
#include "platform/console.h"

static void engine_main() {
    pc::cls();
    pc::println("ENGINE");
    pc::println("This program is not built yet.");
}

int main() { return platform::run_program("ENGINE", engine_main); }
