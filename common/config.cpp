// The program configuration file and the dialogs that fill it: screen resolution,
// monitor and display mode, angle range, colours and the animation delay; the
// default colours (module COMSUB1). Called by each program's shell at start and by
// the help menu.
#include "common/config.h"

#include <cmath>
#include <vector>

#include "common/error_trap.h"
#include "common/numeric.h"
#include "common/prompts.h"
#include "common/units.h"
#include "platform/console.h"
#include "platform/machine.h"

namespace mech {

namespace {

// Loads a program's settings from its configuration file and, when that file cannot be opened,
// asks for them in dialogs and stores the answers. The settings travel through reference
// parameters, except for inverse_video and the wait loop count, which live in the shared colour
// scheme and session. The file has no keys: an item is known by its position alone, so
// read_config_file and write_config_file must keep the same order and the same number of unit
// labels. File access runs as small guarded statements, so that an error is handled by the trap in
// force at that point.
constexpr int config_channel = 3;

std::string config_file_name(const std::string& program_name) { return program_name + ".CON"; }

// The end of the selection dialogs: the offered answer after prompt_return_accepts,
// an empty line and the question ("? " added). choice := the answer's number, the
// offered one for an empty answer; returns false when it lies outside 1..high.
bool ask_selection(const char* question, int offered, float high, float& choice) {
    // The offered number is used twice, as text for the prompt and as the starting value of
    // choice. With 1 offered and a high of 3, Enter yields 1 and true, while 5 yields false. As
    // choice is written before the check, callers may use it only after true.
    accepts_text(std::to_string(offered));
    pc::println();
    std::string answer = pc::input_text(question);
    choice = static_cast<float>(offered);
    take_number_answer(answer, choice);
    float flag = 0;
    check_range(choice, 1, high, flag);
    return flag == 0;
}

// The message of the resolution and angle-range dialogs for an answer out of range.
void show_reenter_message() {
    pc::println("Improper response - please re-enter");
    press_any_key();
}

// Reads the configuration items one statement at a time. The first failure goes to
// the one-shot local handler; from then on the module's trap is in force again.
class ConfigReader {
public:
    // The handler works on this very object: it clears local_active_, so the next statement
    // already goes to the module's trap. It captures this, so a copied reader would carry a
    // handler that still points at the first one.
    ConfigReader()
        : local_([this](int) {
              session().config_missing_flag = 1;
              local_active_ = false;
              install_error_trap();
              return platform::TrapAction::Next;
          }) {}

    template <class F>
    void run(F&& statement) {
        // The trap is chosen anew for each statement, which is how a failure in one changes the
        // handling of the next.
        if (local_active_) {
            local_.run(statement);
        } else {
            comsub1_trap().run(statement);
        }
    }

    void text(std::string& target) {
        run([&] { target = pc::m().channels[config_channel].read_item(); });
    }

    void label(UnitLabels& labels, int i) {
        // The item is taken from the file before the label's place is looked up. If that look-up
        // fails, the item has still been consumed and the following ones stay in step.
        run([&] {
            std::string value = pc::m().channels[config_channel].read_item();
            labels(i) = value;
        });
    }

    void number(float& target) {
        run([&] {
            double value = platform::text_to_number(pc::m().channels[config_channel].read_item());
            // Flags left by the text conversion are cleared here, so that the check below sees
            // just the narrowing to float. A value such as 1E39 fits a double but not a float. The
            // target is assigned last, after the check.
            platform::clear_arithmetic_flags();
            float stored = static_cast<float>(value);
            platform::check_arithmetic();
            target = stored;
        });
    }

private:
    // Nothing sets this back to true; a new ConfigReader is needed to arm the local handler again.
    bool local_active_ = true;
    platform::Trap local_;
};

void first_start(const std::string& program_name, std::string& screen_mode,
                 std::string& monitor_type, std::string& angle_range, UnitLabels& labels, int n,
                 float& program_parameter) {
    // The order matters: this dialog settles monitor_type, from which the default colours follow,
    // and the file is written last, when every value is known. The animation delay is not asked
    // for here, so the file gets the wait loop count the session holds at that moment.
    choose_screen_resolution(screen_mode, monitor_type);
    set_default_colours(monitor_type);
    choose_angle_range(angle_range);
    set_unit_labels_for_program(program_name, labels, n, program_parameter);
    write_config_file(program_name, screen_mode, monitor_type, angle_range, labels, n,
                      program_parameter);
}

// A full disk while storing the configuration: the COMSUB1 trap's message, then the
// choice to give up (the file on disk stays as it was) or to try the write again.
// Sets gave_up on "Abort".
platform::TrapAction config_write_trap(int code, bool& gave_up) {
    return full_disk_abort_or_retry(comsub1_variant(), code, gave_up);
}

// Opens the file on channel 3 (through a temporary file) and writes its lines, each
// line and its CR LF as one write (so that a retry writes it whole once) in one
// guarded statement; after "Abort" the rest is left out and the old file stays.
void write_config_lines(const std::string& program_name, const std::vector<std::string>& lines) {
    auto& channels = pc::m().channels;
    // Shared by the opening and all the writes below: the trap sets it through the reference, and
    // the code after each guarded statement looks at it.
    bool gave_up = false;
    platform::Trap trap([&gave_up](int code) { return config_write_trap(code, gave_up); });
    trap.run([&] {
        channels.open(config_channel, config_file_name(program_name), platform::OpenMode::Output,
                      platform::OpenOptions{.replace_safely = true});
    });
    // The channel is tested as well as the flag, because the trap can let the program go on after
    // a failed opening without "Abort" having been chosen; the writes below need an open channel.
    if (gave_up || !channels.is_open(config_channel)) return;  // the user went on
    for (const std::string& text : lines) {
        trap.run([&] { channels[config_channel].text(text + "\r\n"); });
        if (gave_up) break;
    }
    // Also reached after leaving the loop early, so the channel is closed in both cases. The same
    // trap guards it, so a full disk reported only on closing gets the same choice.
    trap.run([&] { channels.close(config_channel); });
}

}  // namespace

void read_config_file(const std::string& program_name, std::string& screen_mode,
                      std::string& monitor_type, std::string& angle_range, UnitLabels& labels,
                      int n, float& program_parameter) {
    // Cleared before the reader exists, because its handler is what sets the flag; a value left
    // from an earlier read would start the dialogs for a file that opened well.
    session().config_missing_flag = 0;
    ConfigReader reader;
    auto& channels = pc::m().channels;
    // Everything is closed first, since channel 3 could still be in use from earlier work.
    reader.run([&] { channels.close_all(); });
    reader.run([&] {
        channels.open(config_channel, config_file_name(program_name), platform::OpenMode::Input);
    });
    // Tested before any item is read, so the dialogs run when closing or opening failed and not
    // for a bad item further on. The early return needs no install_error_trap, as the handler that
    // set the flag has already called it.
    if (session().config_missing_flag == 1) {
        first_start(program_name, screen_mode, monitor_type, angle_range, labels, n,
                    program_parameter);
        return;
    }
    // From here on the position decides what an item means. With n = 3 the file has nine items:
    // three texts, the program parameter, three labels, inverse_video and the wait loop count.
    // With a different n than at writing, a label would be read as a number or the other way
    // round.
    reader.text(screen_mode);
    reader.text(monitor_type);
    reader.text(angle_range);
    reader.number(program_parameter);
    for (int i = 1; i <= n; ++i) reader.label(labels, i);
    reader.number(colours().inverse_video);
    reader.number(session().wait_loop_count);
    reader.run([&] { channels.close(config_channel); });
    // When no item failed, the local handler never ran, so the module's trap has to be put back
    // here.
    install_error_trap();
}

void write_config_file(const std::string& program_name, const std::string& screen_mode,
                       const std::string& monitor_type, const std::string& angle_range,
                       const UnitLabels& labels, int n, float program_parameter) {
    pc::cls();
    pc::locate(10, 1);
    pc::println("Will now store your selected configuration on disk for future use");
    pc::println();
    pc::println("You can change it at any time from within the program - Use Help menu");
    press_any_key();

    auto& channels = pc::m().channels;
    // Channel 3 may still be open from an earlier use; it has to be free before write_config_lines
    // opens it for output.
    comsub1_trap().run([&] { channels.close(config_channel); });
    std::vector<std::string> lines = {screen_mode, monitor_type, angle_range,
                                      platform::printed_number(program_parameter)};
    // All lines are collected before the file is opened, so a label that cannot be fetched causes
    // its error before the writing starts.
    for (int i = 1; i <= n; ++i) {
        std::string label;
        comsub1_trap().run([&] { label = labels(i); });
        // Pushed even when the look-up above failed, then as an empty line, so that the items
        // after it keep their positions.
        lines.push_back(label);
    }
    lines.push_back(platform::printed_number(colours().inverse_video));
    lines.push_back(platform::printed_number(session().wait_loop_count));
    write_config_lines(program_name, lines);
}

void set_default_colours(const std::string& monitor_type) {
    ColourScheme& c = colours();
    // The parameters are matched by position, so a new colour must be added at the same place in
    // all three calls below.
    auto fill = [&c](float text, float background, float sidebar, float link, float label,
                     float title, float pivot, float coupler, float tic, float menu) {
        c.text_colour = text;
        c.background_colour = background;
        c.sidebar_colour = sidebar;
        c.link_colour = link;
        c.label_colour = label;
        c.title_colour = title;
        c.pivot_colour = pivot;
        c.coupler_colour = coupler;
        c.tic_colour = tic;
        c.menu_colour = menu;
    };
    if (monitor_type == "C") {
        fill(1, 7, 14, 11, 15, 6, 4, 5, 15, 4);
    } else if (monitor_type == "M" && c.inverse_video == 0) {
        // On a monochrome monitor every drawn element shares one code, 7 on 0 here and 4 on 7 in
        // the inverse case; only the background differs from the rest.
        fill(7, 0, 7, 7, 7, 7, 7, 7, 7, 7);
    } else if (monitor_type == "M" && c.inverse_video == 1) {
        fill(4, 7, 4, 4, 4, 4, 4, 4, 4, 4);
    }
}

void choose_screen_resolution(std::string& screen_mode, std::string& monitor_type) {
    for (;;) {
        // Set anew on each pass, so the caller's earlier mode is gone even while the question is
        // still open. As a screen mode "C" stands for CGA, whereas as a monitor type it means
        // colour.
        screen_mode = "C";
        pc::cls();
        pc::println();
        pc::println("                Graphics Screen Resolution Selection");
        pc::println();
        pc::println();
        pc::println("  If you do not know what kind of graphics card your computer has,");
        pc::println("  choose the default,  1 - CGA.  It should work on any MS DOS computer");
        pc::println();
        pc::println("  Note that CGA graphics will be in monochrome even on a color monitor");
        pc::println("  You can experiment with the other resolutions as well from the Help menu");
        pc::println("  The change will take effect on your next plot with no recalculation needed.");
        pc::println("  If you choose an incompatible one, you may have to restart the program.");
        pc::println();
        pc::println();
        for (const char* item : {"1 - CGA   (640 x 200)    ", "2 - EGA   (640 x 350)    ",
                                 "3 - VGA   (640 x 480)    "}) {
            pc::spaces(20);
            pc::println(item);
        }
        pc::println();
        float choice = 0;
        if (!ask_selection("     Choose the screen resolution desired ", 1, 3, choice)) {
            show_reenter_message();
            continue;
        }
        // CGA fixes the monitor as monochrome without asking, and inverse_video keeps the value it
        // had. The other two resolutions go through choose_monitor_type, which sets both.
        if (choice == 1) {
            screen_mode = "C";
            monitor_type = "M";
        } else {
            screen_mode = choice == 2 ? "E" : "V";
            choose_monitor_type(monitor_type);
        }
        return;
    }
}

namespace {

// The white-on-black or inverse dialog of a monochrome monitor; sets inverse_video.
void choose_display_mode() {
    for (;;) {
        pc::cls();
        pc::locate(8, 1);
        pc::println();
        pc::println("                White on Black or Inverse Selection");
        pc::println();
        pc::println();
        for (const char* line : {"1 - White Letters on Black Background",
                                 "    (Best for Shift Printscreen Dumps)", "",
                                 "2 - Black Letters on White Background",
                                 "    (Better for On-Screen Viewing)", ""}) {
            // Empty entries become plain blank lines, without the indentation.
            if (*line) pc::spaces(20);
            pc::println(line);
        }
        float choice = 0;
        if (!ask_selection("     Choose the display mode ", 2, 2, choice)) {
            show_improper_response();
            continue;
        }
        // Turns the menu number into the 0/1 flag: 1, white on black, gives 0, and 2, the offered
        // answer, gives 1. set_default_colours compares with exactly these two values.
        colours().inverse_video = choice - 1;
        return;
    }
}

}  // namespace

void choose_monitor_type(std::string& monitor_type) {
    for (;;) {
        // Colour and normal video are assumed first, so answer 1 needs no branch of its own below.
        // A refused answer starts again from the same state.
        monitor_type = "C";
        colours().inverse_video = 0;
        pc::cls();
        pc::locate(8, 1);
        pc::println();
        pc::println("                Color/Monochrome Monitor Selection");
        pc::println();
        pc::println();
        pc::spaces(20);
        pc::println("1 - Color Monitor");
        pc::println();
        pc::spaces(20);
        pc::println("2 - Monochrome Monitor");
        pc::println();
        float choice = 0;
        if (!ask_selection("     Choose the monitor type ", 1, 2, choice)) {
            show_improper_response();
            continue;
        }
        if (choice == 2) {
            monitor_type = "M";
            // Must come after the reset of inverse_video at the top of the loop, which would
            // otherwise undo the user's choice.
            choose_display_mode();
        }
        return;
    }
}

void choose_angle_range(std::string& angle_range) {
    for (;;) {
        pc::cls();
        pc::println();
        pc::println("                      Angle Range Selection");
        pc::println();
        pc::println();
        pc::println("  You may choose to display calculated angles either modulo 360 degrees,");
        pc::println("  modulo +/- 180 degrees, or in absolute values, zero to infinity.");
        pc::println();
        pc::println("  The best choice in any situation depends on the ranges of values encountered.");
        pc::println("  If you are accelerating the linkage over time, choose absolute values.  ");
        pc::println("  If your input driver's angles are from negative to positive, choose +/-180.");
        pc::println("  This choice can be changed at any time from the help menu Item #7, but");
        pc::println("  the change will not take effect until you recalculate with Item #3.");
        pc::println();
        for (const char* item : {"1 - modulo 360 ", "2 - modulo +/- 180 ", "3 - absolute value "}) {
            pc::spaces(20);
            pc::println(item);
        }
        pc::println();
        float choice = 0;
        if (!ask_selection("     Choose the angle range desired ", 1, 3, choice)) {
            show_reenter_message();
            continue;
        }
        // These words are what the configuration file stores; Enter takes the offered 1 and gives
        // "360". Unlike screen_mode in its dialog, angle_range is untouched until an answer is
        // accepted.
        angle_range = choice == 1 ? "360" : choice == 2 ? "180" : "abs";
        return;
    }
}

void choose_animation_delay() {
    pc::cls();
    pc::locate(2, 1);
    for (const char* line : {
             "   As computers become faster, their ability to rapidly update the screen",
             "   during animations can outstrip your eye's ability to follow.",
             "",
             "   If you are running a fast processor you can slow the animations down",
             "   by providing a large value to a wait loop that is built into the program.",
             "",
             "   You will have to experiment to determine what number is best for your",
             "   computer (try 1000 on a 486/25). The result will be immediately apparent.",
             "   No recomputation is needed - just animate again to see the effect.",
             "",
             "   Your waitloop number will be stored on disk and read in at each startup.",
             "   You can change or reset it at any time with the following input.",
             "   Zero gives no delay and the delay increases linearly with this value.",
             ""}) {
        pc::println(line);
    }
    accepts_number(session().wait_loop_count);
    pc::println();
    std::string answer =
        pc::input_text("            Enter a positive integer between 0 and 100,000  ");
    if (answer.empty()) return;
    // The conversion is passed as a function, not as a finished value, so that an error in it
    // falls to the trap. Only the session's count changes here; it reaches the disk when
    // write_config_file next runs.
    comsub1_trap().assign(session().wait_loop_count,
                          [&] { return platform::text_to_number(answer); });
}

namespace {

void show_colour_list() {
    static const char* const entries[8][2] = {
        {"0 - Black", "8  - Gray"},          {"1 - Blue", "9  - Light blue"},
        {"2 - Green", "10 - Light green"},   {"3 - Cyan", "11 - Light cyan"},
        {"4 - Red   ", "12 - Light Red"},    {"5 - Magenta", "13 - Light Magenta"},
        {"6 - Brown", "14 - Yellow"},        {"7 - White", "15 - Hi Inten. White"}};
    pc::cls();
    pc::println("      The available colors and their code numbers are:");
    pc::println();
    // Each row pairs a code with the one eight higher, such as 1 and 9, with a blank line between
    // rows.
    for (int row = 0; row < 8; ++row) {
        if (row > 0) pc::println();
        pc::spaces(20);
        pc::print(entries[row][0]);
        pc::zone();
        pc::println(entries[row][1]);
    }
}

// One colour question. Returns true when the colour was kept or replaced, false
// after "Improper Response" (the caller decides where to start again).
bool ask_colour(const char* question, float high, float& colour) {
    show_colour_list();
    pc::println();
    pc::println(question);
    accepts_number(colour);
    float value = 0;
    std::string answer;
    input_choice(value, answer);
    // Tested before the range check and on the text, because the number 0 would be a valid choice,
    // black, and could not be told from Enter.
    if (answer.empty()) return true;
    float flag = 0;
    // The upper limit comes from the caller: 7 for the text background, 15 for the other colours.
    // An 8 is thus refused as background but accepted as foreground.
    check_range(value, 0, high, flag);
    if (flag == 1) {
        show_improper_response();
        return false;
    }
    colour = value;
    return true;
}

void choose_grey_level() {
    for (;;) {
        pc::cls();
        pc::println();
        pc::println("   Select an Intensity <0 - 63> for the Graphics Screen Background");
        pc::println("    0 = black and 63 = white,  all others are shades of gray");
        accepts_number(session().background_grey);
        float value = 0;
        std::string answer;
        input_choice(value, answer);
        // Enter leaves the session's grey level as it is. A refused number redraws the question
        // and stores nothing.
        if (answer.empty()) return;
        float flag = 0;
        check_range(value, 0, 63, flag);
        if (flag == 1) {
            show_improper_response();
            continue;
        }
        session().background_grey = value;
        return;
    }
}

}  // namespace

void choose_colours() {
    ColourScheme& c = colours();
    for (;;) {
        if (!ask_colour("   Select a background color (0 - 7) for text", 7, c.background_colour))
            continue;
        bool foreground_done = false;
        while (!foreground_done) {
            // A refusal here goes back to the background question, while equal colours repeat the
            // foreground question alone. In both cases a background accepted earlier is already in
            // the scheme.
            if (!ask_colour("   Select a Foreground color (0 - 15) for default text", 15,
                            c.text_colour))
                break;
            if (c.text_colour == c.background_colour) {
                pc::println("Warning - background = foreground = " +
                            platform::printed_number(c.text_colour) + " won't see anything");
                press_any_key();
                continue;
            }
            foreground_done = true;
        }
        if (foreground_done) break;
    }
    // Holds a reference, so an answer lands directly in the scheme and nothing has to be copied
    // back after the loop.
    struct Question {
        const char* text;
        float& colour;
    };
    // The title and menu colours are not among the questions; they keep the values they had before
    // the dialog.
    Question questions[] = {
        {"   Select a text color for the sidebar on plots", c.sidebar_colour},
        {"   Select a link color for the animations", c.link_colour},
        {"   Select a Pivot color for the animations", c.pivot_colour},
        {"   Select a lable color for the plots", c.label_colour},
        {"   Select a color for the coupler point", c.coupler_colour},
        {"   Select a color for the tic Marks", c.tic_colour},
    };
    for (Question& q : questions) {
        while (!ask_colour(q.text, 15, q.colour)) {
        }
    }
    // Called once the text pair is known to differ, so the console is never switched to a pair
    // that the dialog has just warned about.
    set_console_colours(c.text_colour, c.background_colour);
    choose_grey_level();
}

void set_unit_labels_for_program(const std::string& program_name, UnitLabels& labels, int n,
                                 float& program_parameter) {
    // The name must match exactly, in capitals; any other name gets the linkage labels. The engine
    // branch alone passes program_parameter on.
    if (program_name == "LOBRIKS") {
        set_cam_unit_labels(labels, n);
    } else if (program_name == "ENGINE") {
        set_engine_unit_labels(labels, n, program_parameter, 0);
    } else {
        set_linkage_unit_labels(labels, n);
    }
}

void read_config_file(const std::string& program_name, ProgramConfig& cfg, int n) {
    // The members are bound to the reference parameters of the longer overload, so cfg is filled
    // in place, on the dialog path as well.
    read_config_file(program_name, cfg.screen_mode, cfg.monitor_type, cfg.angle_range,
                     cfg.unit_labels, n, cfg.program_parameter);
}

}  // namespace mech
