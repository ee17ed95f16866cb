// The default colours and the colour dialog (see colour_dialog.h).
#include "common/colour_dialog.h"

#include "common/numeric.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"

namespace mech {

// Gives the shared ColourScheme its preset colours and lets the user replace them one question at
// a time. For monitor type "M" the preset depends on inverse_video, which must therefore be set
// before the defaults are asked for. In the dialog each accepted answer goes straight into the
// scheme through a reference, so there is no cancel that brings the earlier colours back. The text
// pair is settled first, then the plot and animation colours, and then the console is recoloured;
// the grey level comes last and is kept in the session, not in the scheme.
void set_default_colours(const std::string& monitor_type) {
    ColourScheme& c = colours();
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
        // The arguments go by position, text and background first: 1 on 7 is blue text on white in
        // the numbering of show_colour_list.
        fill(1, 7, 14, 11, 15, 6, 4, 5, 15, 4);
    } else if (monitor_type == "M" && c.inverse_video == 0) {
        fill(7, 0, 7, 7, 7, 7, 7, 7, 7, 7);
    } else if (monitor_type == "M" && c.inverse_video == 1) {
        fill(4, 7, 4, 4, 4, 4, 4, 4, 4, 4);
    }
}

namespace {

void show_colour_list() {
    static const char* const entries[8][2] = {
        {"0 - Black", "8  - Gray"},        {"1 - Blue", "9  - Light blue"},
        {"2 - Green", "10 - Light green"}, {"3 - Cyan", "11 - Light cyan"},
        {"4 - Red   ", "12 - Light Red"},  {"5 - Magenta", "13 - Light Magenta"},
        {"6 - Brown", "14 - Yellow"},      {"7 - White", "15 - Hi Inten. White"}};
    pc::cls();
    pc::println("      The available colors and their code numbers are:");
    pc::println();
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
    // Enter is recognised by the empty text and not by the number, because 0 is itself a valid
    // code (black).
    if (answer.empty()) return true;
    float flag = 0;
    check_range(value, 0, high, flag);
    if (flag == 1) {
        show_improper_response();
        return false;
    }
    // Reached only with a value that passed the range check, so a refused answer leaves the old
    // colour in place.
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
            // A refused foreground leaves the inner loop with foreground_done still false, so the
            // outer loop starts again at the background question.
            if (!ask_colour("   Select a Foreground color (0 - 15) for default text", 15,
                            c.text_colour))
                break;
            // The clashing colour is already stored here, so the loop must go on until the two
            // differ. With background 7, both typing 7 and pressing Enter on a kept 7 end up here,
            // and just the foreground is asked again.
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
    struct Question {
        const char* text;
        float& colour;
    };
    Question questions[] = {
        {"   Select a text color for the sidebar on plots", c.sidebar_colour},
        {"   Select a link color for the animations", c.link_colour},
        {"   Select a Pivot color for the animations", c.pivot_colour},
        {"   Select a lable color for the plots", c.label_colour},
        {"   Select a color for the coupler point", c.coupler_colour},
        {"   Select a color for the tic Marks", c.tic_colour},
    };
    // Each question repeats until it is accepted, without going back to the earlier ones.
    for (Question& q : questions) {
        while (!ask_colour(q.text, 15, q.colour)) {}
    }
    set_console_colours(c.text_colour, c.background_colour);
    choose_grey_level();
}

}  // namespace mech
