// The lobriks program: for now it shows its name and ends.
#include "platform/console.h"

static void lobriks_main() {
    pc::cls();
    pc::println("LOBRIKS");
    pc::println("This program is not built yet.");
}

int main() { return platform::run_program("LOBRIKS", lobriks_main); }
