// The destination menu of the output job (see destination_menu.h).
#include "common/destination_menu.h"

#include <string>

#include "common/numeric.h"
#include "common/prompts.h"
#include "platform/console.h"

namespace mech {

// Repeats the menu until the answer is empty or passes the range check. An empty answer leaves at
// once; a refused one shows the improper-response notice and draws the whole menu again.
void choose_print_destination(float& destination) {
    for (;;) {
        pc::cls();
        pc::locate(6, 20);
        pc::println("0 - Print to CRT Screen Only");
        pc::println();
        pc::println();
        pc::tab(20);
        pc::println("1 - Print to Printer Only");
        pc::println();
        pc::println();
        pc::tab(20);
        pc::println("2 - Print to a Disk File");
        pc::tab(25);
        pc::println("(For Later Import to this program,");
        pc::tab(25);
        pc::println(" or to a Word Processor, to Lotus");
        pc::tab(25);
        pc::println(" or other Spreadsheet program)");
        pc::println();
        accepts_number(destination);
        pc::println();
        float value = 0;
        std::string answer;
        input_choice(value, answer);
        // The text is tested, not the number: value starts at 0, and 0 is itself a choice, so the
        // number alone could not tell Enter from "0".
        if (answer.empty()) return;
        destination = value;
        float refused = 0;
        check_range(destination, 0, 2, refused);
        if (refused == 0) return;
        show_improper_response();
    }
}

}  // namespace mech
