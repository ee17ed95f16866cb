// ENGISUB2's drawing routines that the plots, the power charts and the animation
// share: captions, the pin marker, the average line, crank-angle labels and the
// screen factor. Called by the plot menu, the power charts and the animation.
#include "engine/plot_parts.h"

#include "common/numeric.h"
#include "common/prompts.h"
#include "engine/design.h"
#include "platform/console.h"

namespace engine {

namespace {

platform::Graphics& gfx() { return platform::machine().gfx; }
const std::string& mode() { return em().config.screen_mode; }
std::string text_of(float x) { return platform::format_free_number(x); }
int colour(float c) { return platform::index_of(c); }

void link_colour() {
    // Mode C keeps its current colour, as pc::color is skipped there.
    if (mode() != "C") pc::color(colour(mech::colours().link_colour));
}

}  // namespace

void draw_flywheel_caption(const std::string& caption, float coefficient, float result) {
    link_colour();
    mech::print_at(32, 2, caption);
    // The coefficient is shown for the smoothed torque alone; other results ignore the argument.
    if (result == 19) {
        mech::print_at(39, 16, "Smoothed with Flywheel");
        mech::print_at(35, 18, "Coefficient of Fluctuation = " + text_of(coefficient));
    }
    mech::print_at(26, mode() == "V" ? 4 : 3, em().selection.axis_letter);
}

void draw_balance_caption(const std::string& caption, float result) {
    const EngineModule& m = em();
    const EngineDesign& d = m.design;
    link_colour();
    mech::print_at(19, 2, caption);
    // The counterweight is described for results 9, 17 and 20 once balancing is done. Other
    // results below 19 read Unbalanced whatever the flag says, and result 20 without balancing
    // gets no note.
    if (m.flags.balanced == 1 && (result == 9 || result == 17 || result == 20)) {
        mech::print_at(59, 2, "Balanced with");
        mech::print_at(59, 3, text_of(mech::round4(d.counterweight_mass)) + " Mass at");
        mech::print_at(59, 4, text_of(mech::round2(d.counterweight_radius)) + " Radius @");
        mech::print_at(59, 5, text_of(mech::round2(d.counterweight_angle)) + " Degrees");
    } else if (result < 19) {
        mech::print_at(59, 2, "Unbalanced");
    }
}

void draw_pin_marker(float result, float scale, float x, float y) {
    if (result == 9 || result == 10 || result == 17)
        gfx().circle(x, y, 0.03 * scale, colour(mech::colours().tic_colour));
}

// The coordinates are those of the plot window, so the window must be set before this call.
void draw_average_line(float mean, float xmax) { gfx().line(0, mean, xmax, mean, 5, 0xF33C); }

void draw_crank_angle_labels(const std::string& caption) {
    const bool tall = mode() == "V";
    const float caption_row = tall ? 16 : 13, label_row = tall ? 25 : 21;
    mech::print_at(70, caption_row, caption);
    // The columns are fixed screen positions for an axis that runs to 720; they do not follow a
    // changed xmax.
    const std::pair<float, const char*> labels[] = {
        {27, "0"}, {38, "180"}, {51, "360"}, {63, "540"}, {75, "720"}};
    for (const auto& [column, text] : labels) mech::print_at(column, label_row, text);
}

void screen_aspect_factor(float& factor) {
    // An unknown mode leaves factor untouched, so the caller should give it a value beforehand.
    if (mode() == "C") factor = 1;
    else if (mode() == "E") factor = 2.016834f;
    else if (mode() == "V") factor = 2.768090f;
}

}  // namespace engine
