// Where a screen picture goes in a window: whole-number scale factors per axis that
// keep the shape of the screen it was made for, and the letterbox offset. Used by
// the window presenter.
#pragma once

namespace platform {

struct Placement {
    int sx = 1, sy = 1;  // whole-number scale factors
    int x = 0, y = 0;    // top left corner in the window (negative: clipped)
    int w = 0, h = 0;    // size shown
    bool operator==(const Placement&) const = default;
};

// A picture of src_w x src_h pixels meant to be seen with the shape
// shape_w : shape_h, in a window of win_w x win_h. Of the scale pairs that fit, the
// one nearest to the largest picture of the intended shape wins (size and shape
// differences measured as ratios, a shape difference counting three times). A window
// smaller than the picture shows it at 1:1, centred and clipped.
Placement fit_screen(int src_w, int src_h, int shape_w, int shape_h, int win_w, int win_h);

// The shape a screen is meant to be seen with: graphics modes 4:3, the text screen
// with square pixels (its own width and height).
struct Shape {
    int w, h;
};
Shape screen_shape(bool graphics, int src_w, int src_h);

}  // namespace platform
