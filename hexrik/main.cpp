// The hexrik program: for now it shows its name and ends.
#include "platform/console.h"

static void hexrik_main() {
    pc::cls();
    pc::println("HEXRIK");
    pc::println("This program is not built yet.");
}

int main() { return platform::run_program("HEXRIK", hexrik_main); }
