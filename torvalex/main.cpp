// The torvalex program: for now it shows its name and ends.
#include "platform/console.h"

static void torvalex_main() {
    pc::cls();
    pc::println("TORVALEX");
    pc::println("This program is not built yet.");
}

int main() { return platform::run_program("TORVALEX", torvalex_main); }
