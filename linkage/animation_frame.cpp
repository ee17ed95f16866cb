// The shared animation frame: the autoscaled window, the draw and erase colours
// and the draw-show-erase step loop of the linkage animations.
#include "linkage/animation_frame.h"

#include "common/numeric.h"
#include "common/prompts.h"
#include "common/shared.h"
#include "platform/console.h"
#include "platform/table.h"

namespace mech {

namespace {

// Widens the extremes by one coordinate; the window's own bounds follow the
// coordinate that left the box on either side.
void take(float value, float& high, float& low, float& window_max, float& window_min) {
    if (value > high) {
        high = value;
        // The window bound can already lie beyond this axis's own extreme, because it is shared by
        // x and y. With a start point (2, 5), an x of 4 raises xmax from 2 to 4 but leaves the
        // window's upper bound at 5.
        if (value > window_max) window_max = value;
    }
    if (value < low) {
        low = value;
        if (value < window_min) window_min = value;
    }
}

}  // namespace

void autoscale_animation_window(const AnimationPositions& positions,
                                const AnimationWindowRule& rule, float& window_min,
                                float& window_max) {
    float x = 0, y = 0;
    // Seeding from a real position instead of zero keeps the origin out of the extremes unless a
    // counted point or pivot lies there.
    positions(rule.start_point, 0, x, y);
    float xmax = x, xmin = x, ymax = y, ymin = y;
    // Both coordinates of the start point count: a start y beyond every other
    // coordinate would otherwise be left outside the window.
    float high = x > y ? x : y, low = x < y ? x : y;
    // Both loops include their last index. If first_point is above last_point, no point is visited
    // and the start point alone sets the bounds.
    for (int p = rule.first_point; p <= rule.last_point; ++p) {
        for (int i = 0; i <= rule.last_step; ++i) {
            positions(p, i, x, y);
            take(x, xmax, xmin, high, low);
            take(y, ymax, ymin, high, low);
        }
    }
    if (rule.include_pivots) {
        std::vector<std::array<float, 2>> pivots = {{0, 0}, {rule.l1, 0}};
        pivots.insert(pivots.end(), rule.extra_pivots.begin(), rule.extra_pivots.end());
        for (const auto& pivot : pivots)
            for (float value : pivot) {
                // Pivots are compared with the window bounds directly, since the separate x and y
                // extremes are not used after this point.
                if (value > high) high = value;
                if (value < low) low = value;
            }
    }
    window_min = static_cast<float>(static_cast<double>(low) - rule.margin);
    window_max = static_cast<float>(static_cast<double>(high) + rule.margin);
}

AnimationRun start_animation_run(const std::string& screen_mode, int last_step, bool pause) {
    // The mech:: qualifier is needed because the local reference hides the function of the same
    // name.
    const ColourScheme& colours = mech::colours();
    AnimationRun run;
    animation_colours(screen_mode, colours.link_colour, colours.background_colour, run.draw_colour,
                      run.erase_colour);
    run.last_step = last_step;
    run.pause = pause;
    run.wait_loop_count = session().wait_loop_count;
    // The run is returned with draw_figure and crank_angle still empty. Both must be set before
    // run_animation_steps, because calling an empty std::function throws.
    return run;
}

void close_animation_screen(const std::string& screen_mode) {
    const ColourScheme& colours = mech::colours();
    platform::machine().gfx.screen(0);
    restore_text_colours(screen_mode, colours.text_colour, colours.background_colour);
}

void show_autoscale_notice(const std::string& text) {
    pc::cls();
    pc::locate(12, 19);
    pc::println(text);
}

AnimationWindowRule linkage_window_rule(const std::string& suppress_links, int suppressed_first,
                                        int last_point, int last_step, float l1) {
    AnimationWindowRule rule;
    rule.start_point = 2;
    rule.first_point = suppress_links == "Y" || suppress_links == "y" ? suppressed_first : 0;
    rule.last_point = last_point;
    rule.last_step = last_step;
    // This test is separate from the one for "Y", so an answer that is neither yes nor no counts
    // points from 0 but leaves the pivots out.
    rule.include_pivots = suppress_links == "N" || suppress_links == "n";
    rule.l1 = l1;
    return rule;
}

float link_length_margin(const platform::Table1<float>& lengths, int count) {
    double sum = 0;
    for (int k = 1; k <= count; ++k) sum += lengths(k);
    // The divisor stays 4 whatever count is, so the margin is a sixteenth of the sum: lengths 4,
    // 8, 10 and 10 add up to 32 and give 2.
    return static_cast<float>(0.25 * (sum / 4));
}

void animation_colours(const std::string& screen_mode, float link_colour, float background_colour,
                       int& draw_colour, int& erase_colour) {
    if (screen_mode == "V" || screen_mode == "E") {
        draw_colour = platform::index_of(link_colour);
        erase_colour = platform::index_of(background_colour);
    } else {
        draw_colour = 3;
        erase_colour = 0;
    }
}

void run_animation_steps(const AnimationRun& run) {
    platform::Machine& m = platform::machine();
    const int count = run.last_step + 1;
    for (int k = 0; k < count; ++k) {
        // With last_step 3 a reversed run visits 3, 2, 1, 0. A negative last_step makes count zero
        // or less, and nothing is drawn.
        const int i = run.reverse ? run.last_step - k : k;
        run.draw_figure(i, run.draw_colour);
        // The test uses the loop counter k, not the step i, so the picture shown last waits for a
        // key in a reversed run too, where its step is 0.
        if (run.pause || k == count - 1) {
            pc::locate(4, 3);
            pc::print("Theta2 = ");
            pc::print_number(round0(run.crank_angle(i)));
            // The blanks overwrite digits left by a longer angle at the same spot.
            pc::print("    ");
            wait_for_key();
        }
        // The picture stays for the delay of both passes, then it is erased.
        m.delay_loop(2.0 * run.wait_loop_count);
        // Erasing means drawing the same figure again in the erase colour, so draw_figure must
        // produce the same shape both times for a given step.
        run.draw_figure(i, run.erase_colour);
        // Running after the erase pass means that whatever this callback draws is not wiped by its
        // own step.
        if (run.after_step) run.after_step(i);
    }
}

}  // namespace mech
