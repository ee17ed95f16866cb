// The animation dialogs, the animation screen and the next-picture notice.
// Called by the linkage programs' ANIMATE items and by their polar plots (the
// pause question).
#include "linkage/animation_dialogs.h"


#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"
#include "platform/table.h"

namespace mech {
namespace {

// The accepts-value line with the current answer, then the question.
void ask_yes_no(std::string& answer, const std::string& question) {
    pc::println();
    // The current answer is printed before the question so the user can see what an empty reply
    // will keep.
    accepts_text(answer);
    pc::println();
    pc::spaces(20);
    std::string typed = pc::input_text(question, false);
    if (!typed.empty()) answer = typed;
}

}  // namespace

void ask_pause_between_plots(std::string& pause) {
    pc::cls();
    ask_yes_no(pause, "Pause Between Plots ? <Y/N> ");
}

void ask_animation_options(std::string& trace, std::string& pause, std::string& suppress) {
    // This question has to come first: it clears the screen, and the trace and suppress questions
    // are then printed beneath it.
    ask_pause_between_plots(pause);
    ask_yes_no(trace, "Trace on (Show all positions) ? <Y/N> ");
    ask_yes_no(suppress, "Suppress Links to see Coupler Curve ? <Y/N> ");
    // Upper-casing after the last question also covers answers that were kept, so a default of "y"
    // leaves here as "Y" even when the user only pressed return.
    trace = upper_case(trace);
    pause = upper_case(pause);
    suppress = upper_case(suppress);
}

void enter_animation_title(std::string& title) {
    pc::cls();
    pc::locate(4, 1);
    prompt_return_accepts();
    pc::println();
    pc::println();
    pc::spaces(10);
    pc::println(title);
    pc::println();
    pc::println();
    pc::spaces(10);
    pc::println("Enter Desired Linkage Name to Annotate Animation Plot ");
    pc::println();
    pc::tab(10);
    std::string typed = pc::input_text("", true);
    if (!typed.empty()) title = typed;
}

void open_animation_screen(const std::string& screen_mode, float fill_colour) {
    platform::Graphics& g = platform::machine().gfx;
    if (screen_mode == "C") {
        g.screen('C');
        g.view(150, 0, 639, 199);
        // The later viewport is the one drawing uses on return: x from 150 to 639 and y from 20 to
        // 199, which leaves 20 rows above it.
        g.view(150, 20, 639, 199);
    } else if (screen_mode == "E") {
        g.screen('E');
        g.view(150, 0, 639, 348);
        g.view(150, 30, 639, 348);
    } else if (screen_mode == "V") {
        // Only this mode uses fill_colour; the other two open their viewports without a fill.
        const int fill = platform::index_of(fill_colour);
        g.screen('V');
        g.view(150, 0, 639, 478, fill);
        g.view(150, 30, 639, 478, fill);
    }
}

void open_animation_window(const std::string& screen_mode, float low, float high) {
    open_animation_screen(screen_mode, colours().background_colour);
    // The window is set after the screen and viewport it applies to. Both axes get the same
    // bounds, so low -2 and high 10 give 12 units across and 12 up.
    platform::machine().gfx.window(low, low, high, high);
}

void show_next_picture_notice() {
    pc::cls();
    pc::locate(10, 10);
    pc::println("Hit <Ret> to Continue and Draw Next Picture - Each Time !");
    wait_for_key();
}

}  // namespace mech
