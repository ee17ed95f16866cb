// The frame that the linkage animations share (module LINKSUBS1): the square
// world window fitted to the stored positions, the draw and erase colours of the
// screen mode, and the step loop that draws each picture, shows it, and erases it
// again, with the crank-angle caption and the key wait of a paused or last
// picture; the autoscale notice and rule of the linkage programs. The programs
// draw their own figure through a callback; nothing here knows a particular
// linkage. Called by the ANIMATE items and their autoscale routines.
#pragma once
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/table.h"

namespace mech {

// Point p of step i of the stored positions.
using AnimationPositions = std::function<void(int point, int step, float& x, float& y)>;

struct AnimationWindowRule {
    int start_point = 0;  // its position at step 0 starts the extremes
    int first_point = 0;  // the points first_point..last_point count
    int last_point = 0;
    int last_step = 0;  // steps 0..last_step count
    bool include_pivots = false;  // the pivots (0, 0) and (l1, 0) count too
    float l1 = 0;
    // Further fixed pivots (x, y), counted with both coordinates together with the
    // two above when include_pivots is set (the six-bar's I 6,1).
    std::vector<std::array<float, 2>> extra_pivots;
    float margin = 0;  // added on both sides
};

// The bounds of the square window (min, min)-(max, max) that holds every
// counted coordinate (the start point's too), widened by the margin.
void autoscale_animation_window(const AnimationPositions& positions,
                                const AnimationWindowRule& rule, float& window_min,
                                float& window_max);

// The stored positions read through a program's position(point, step), whose
// result has the coordinates x and y.
template <class PositionOf>
AnimationPositions animation_positions(PositionOf position) {
    return [position](int point, int step, float& x, float& y) {
        const auto at = position(point, step);
        x = static_cast<float>(at.x);
        y = static_cast<float>(at.y);
    };
}

// " Autoscaling ..." text at row 12, column 19 of the cleared screen.
void show_autoscale_notice(const std::string& text);

// The rule of a linkage program's autoscale, from point 2 at step 0: the points
// first..last_point of steps 0..last_step, first being suppressed_first when the
// links are suppressed (answer "Y" or "y") and 0 otherwise; the pivots (0, 0)
// and (l1, 0) count when the links are drawn (answer "N" or "n"). No margin.
AnimationWindowRule linkage_window_rule(const std::string& suppress_links, int suppressed_first,
                                        int last_point, int last_step, float l1);

// The margin of the linkage autoscale: a quarter of lengths 1..count summed, over 4.
float link_length_margin(const platform::Table1<float>& lengths, int count);

// The draw and erase colours: the link and background colours in modes "E"
// and "V", 3 and 0 in any other.
void animation_colours(const std::string& screen_mode, float link_colour, float background_colour,
                       int& draw_colour, int& erase_colour);

struct AnimationRun {
    int last_step = 0;
    bool reverse = false;  // from last_step down to 0
    bool pause = false;  // wait for a key at every picture
    int draw_colour = 7, erase_colour = 0;
    float wait_loop_count = 0;  // the delay of each pass
    // Draws step i's figure in the pass colour (draw colour, then erase colour).
    std::function<void(int step, int colour)> draw_figure;
    // The crank angle of step i in degrees, for the caption.
    std::function<float(int step)> crank_angle;
    // After both passes of step i (may be empty).
    std::function<void(int step)> after_step;
};

// The steps in their order, two passes each. Every picture is shown for the
// delay of both passes before it is erased; a paused picture and the last one
// carry "Theta2 = " and the crank angle and wait for a key.
void run_animation_steps(const AnimationRun& run);

// A run of steps 0..last_step in the draw and erase colours of the screen mode
// (from the link and background colours of the colour scheme), with the
// session's delay; the caller adds the figure, the caption and the order.
AnimationRun start_animation_run(const std::string& screen_mode, int last_step, bool pause);

// The text screen again after an animation, in the scheme's text colours.
void close_animation_screen(const std::string& screen_mode);

}  // namespace mech
