// Stand-ins for the four-bar analyser's menu items and start-up routines that are
// not built yet. Each block is one routine; it is deleted when the real one is
// written in the file of its topic.
#include "common/prompts.h"
#include "platform/console.h"
#include "quadrik/menu_items.h"

namespace quadrik {

namespace {

void not_available_yet() {
    pc::cls();
    pc::locate(12, 20);
    pc::print("Not available yet");
    mech::press_any_key();
}

}  // namespace

// --- four_bar_animate (item 6) ---
void four_bar_animate() { not_available_yet(); }

}  // namespace quadrik
