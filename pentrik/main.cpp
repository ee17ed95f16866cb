// The pentrik program: for now it shows its name and ends.
#include "platform/console.h"

static void pentrik_main() {
    pc::cls();
    pc::println("PENTRIK");
    pc::println("This program is not built yet.");
}

int main() { return platform::run_program("PENTRIK", pentrik_main); }
