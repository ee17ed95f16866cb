// The resolution, monitor, display-mode and angle-range dialogs (see
// first_start_dialogs.h).
#include "common/first_start_dialogs.h"

#include "common/numeric.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"

namespace mech {

namespace {

// The end of the selection dialogs: the offered answer after prompt_return_accepts,
// an empty line and the question ("? " added). choice := the answer's number, the
// offered one for an empty answer; returns false when it lies outside 1..high.
bool ask_selection(const char* question, int offered, float high, float& choice) {
    // The offered answer is an int, so to_string gives "2"; a float would come out as "2.000000".
    accepts_text(std::to_string(offered));
    pc::println();
    std::string answer = pc::input_text(question);
    // Seeding choice before the parse is what makes the offered answer the default: with nothing
    // typed, choice still holds it and goes through the same range check as a typed number.
    choice = static_cast<float>(offered);
    take_number_answer(answer, choice);
    // check_range reports through flag, so it must start at 0; a flag still 0 afterwards means the
    // choice lies within 1..high.
    float flag = 0;
    check_range(choice, 1, high, flag);
    return flag == 0;
}

// The message of the resolution and angle-range dialogs for an answer out of range.
void show_reenter_message() {
    pc::println("Improper response - please re-enter");
    // The wait keeps the message readable: both callers loop straight back to a screen that begins
    // with pc::cls().
    press_any_key();
}

// The white-on-black or inverse dialog of a monochrome monitor; sets inverse_video.
void choose_display_mode() {
    for (;;) {
        pc::cls();
        pc::locate(8, 1);
        pc::println();
        pc::println("                White on Black or Inverse Selection");
        pc::println();
        pc::println();
        for (const char* line :
             {"1 - White Letters on Black Background", "    (Best for Shift Printscreen Dumps)", "",
              "2 - Black Letters on White Background", "    (Better for On-Screen Viewing)", ""}) {
            // The empty strings in the list stand for blank lines; testing the first character
            // skips the indent for them, while println still ends the line.
            if (*line) pc::spaces(20);
            pc::println(line);
        }
        float choice = 0;
        // Offers 2 with an upper limit of 2, so an empty answer selects black letters on white.
        if (!ask_selection("     Choose the display mode ", 2, 2, choice)) {
            show_improper_response();
            continue;
        }
        // Turns the menu number into a 0/1 switch: answer 1 gives 0 (white on black), answer 2
        // gives 1 (inverse).
        colours().inverse_video = choice - 1;
        return;
    }
}

}  // namespace

// Both parameters are outputs. The screen is redrawn until the answer lies within 1..3;
// monitor_type is written only after that, either here for CGA or by choose_monitor_type for the
// other two.
void choose_screen_resolution(std::string& screen_mode, std::string& monitor_type) {
    for (;;) {
        // Overwrites the caller's mode before the question is asked, so the previous setting is
        // neither offered nor kept.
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
        pc::println(
            "  The change will take effect on your next plot with no recalculation needed.");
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
        if (choice == 1) {
            screen_mode = "C";
            // CGA graphics are monochrome on any monitor, so the monitor question is skipped and
            // the type set directly; inverse_video stays as it was.
            monitor_type = "M";
        } else {
            // Only 2 and 3 are left here: 2 gives "E" for EGA, 3 gives "V" for VGA.
            screen_mode = choice == 2 ? "E" : "V";
            choose_monitor_type(monitor_type);
        }
        return;
    }
}

// Sets monitor_type and the shared inverse_video together. The colour values are stored first, and
// only answer 2 changes them.
void choose_monitor_type(std::string& monitor_type) {
    for (;;) {
        monitor_type = "C";
        // Clears an inverse setting left from an earlier monochrome choice; with answer 1 nothing
        // later in this dialog would reset it.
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
            // Must come after the reset above, which would otherwise wipe the chosen mode. It
            // returns only once a valid answer has set inverse_video.
            choose_display_mode();
        }
        return;
    }
}

// Unlike the two dialogs above, this one leaves its output untouched until an answer is accepted,
// so a refused answer keeps the earlier range.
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
        pc::println(
            "  The best choice in any situation depends on the ranges of values encountered.");
        pc::println("  If you are accelerating the linkage over time, choose absolute values.  ");
        pc::println(
            "  If your input driver's angles are from negative to positive, choose +/-180.");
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
        // The range is kept as text, not as the menu number: 1 or an empty answer gives "360", 2
        // gives "180" and 3 gives "abs". Code that compares angle_range depends on these exact
        // spellings.
        angle_range = choice == 1 ? "360" : choice == 2 ? "180" : "abs";
        return;
    }
}

}  // namespace mech
