// The printer notice (see printer_notice.h); its close and open run through the
// COMSUB1 trap.
#include "common/printer_notice.h"

#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"

namespace mech {
namespace {

constexpr int output_channel = 1;

platform::Channels& channels() { return platform::machine().channels; }

}  // namespace

void printer_setup() {
    pc::cls();
    pc::locate(10, 20);
    pc::print("    Please Set Paper in Printer");
    pc::locate(12, 20);
    pc::print("  With top of form at the tearbar");
    pc::locate(14, 20);
    pc::print("  or at any desired location on page.");
    pc::locate(16, 20);
    pc::println("Make sure printer is ON and A/B switch set");
    press_any_key();
    comsub1_trap().run([] { channels().close_all(); });
    comsub1_trap().run(
        [] { channels().open(output_channel, "LPT1:", platform::OpenMode::Output); });
}

}  // namespace mech
