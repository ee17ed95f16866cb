// The animation dialogs and screen of the four linkage programs (module
// LINKSUBS1): the pause question of vector plots, the trace, pause and suppress
// options, the title of the animation, the animation screen with the room for
// the legend and title with its world window, and the notice before each paused
// picture. Called by the PLOT and ANIMATE items; every text is the caller's.
#pragma once
#include <string>

namespace mech {

// "Pause Between Plots ? <Y/N> "; a non-empty answer replaces the text as typed.
void ask_pause_between_plots(std::string& pause);
// The pause, trace and suppress questions; all three texts upper-cased at the end.
void ask_animation_options(std::string& trace, std::string& pause, std::string& suppress);
// The title shown on the animation; a non-empty answer replaces it.
void enter_animation_title(std::string& title);
// The graphics mode of the screen mode and the drawing viewport right of the
// 150-pixel legend column and below the title strip. Any other letter: nothing.
void open_animation_screen(const std::string& screen_mode, float fill_colour);
// open_animation_screen on the scheme's background colour, and the square world
// window (low, low)-(high, high).
void open_animation_window(const std::string& screen_mode, float low, float high);
// "Hit <Ret> to Continue and Draw Next Picture - Each Time !" and a key.
void show_next_picture_notice();

}  // namespace mech
