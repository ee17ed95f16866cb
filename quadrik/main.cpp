// The quadrik program: for now it shows its name and ends.
#include "platform/console.h"

static void quadrik_main() {
    pc::cls();
    pc::println("QUADRIK");
    pc::println("This program is not built yet.");
    pc::wait_key();
}

int main() { return platform::run_program("QUADRIK", quadrik_main); }
