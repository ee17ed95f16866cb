// Where a screen picture goes in a window and how it gets there: the largest 4:3
// rectangle that fits the window, reached by the largest whole-number scale of each
// axis (sharp pixels) and one smooth (linear) step for the fraction left over. Used
// by the window presenter, which scales into its window surface.
#pragma once
#include <cstdint>
#include <vector>

namespace platform {

struct Placement {
    int x = 0, y = 0;  // top left corner in the window
    int w = 0, h = 0;  // size shown, 4:3
    int sx = 1, sy = 1;  // the whole-number scale of each axis before the smooth step
    bool operator==(const Placement&) const = default;
};

// A picture of src_w x src_h pixels, seen at 4:3, in a window of win_w x win_h.
Placement fit_4_by_3(int src_w, int src_h, int win_w, int win_h);

// The largest 4:3 window that fits a display area of the given size, leaving room
// for the window's frame; at least 640 x 480.
void largest_window(int area_w, int area_h, int& w, int& h);

// Scales a picture (0xRRGGBB, row by row) to its placement: each window pixel is
// the linear blend of the two nearest pixels, in each direction, of the picture
// scaled up by whole numbers, so the smooth step only touches the edges between
// picture pixels.
class SmoothScaler {
public:
    void prepare(const Placement& p, int src_w, int src_h);
    const Placement& placement() const { return p_; }
    // Writes the window pixels of the rectangle (window coordinates, cut to the
    // placement) into out, a window-sized buffer of `stride` pixels a row.
    void scale(const std::vector<uint32_t>& src, int x, int y, int w, int h, uint32_t* out,
               int stride) const;

private:
    struct Tap {
        int a = 0, b = 0;  // the two picture pixels
        uint32_t w = 0;  // the weight of b, 0..256
    };
    static std::vector<Tap> taps(int out_size, int src_size, int factor);
    Placement p_;
    int src_w_ = 0, src_h_ = 0;
    std::vector<Tap> cols_, rows_;
};

}  // namespace platform
