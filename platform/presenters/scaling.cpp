// The 4:3 placement of a screen picture and its scaling into a window (see
// scaling.h).
#include "platform/presenters/scaling.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr int FrameRoom = 64;  // height left for a window's title bar and frame

// Red and blue share one multiplication: the empty byte between them leaves room for each product.
// w runs from 0 to 256, so the two weights add up to 256 and the shift by 8 divides it out; black
// and white at w = 128 give 127 in each channel.
uint32_t blend(uint32_t p, uint32_t q, uint32_t w) {
    if (w == 0 || p == q) return p;
    const uint32_t v = 256 - w;
    const uint32_t rb = (((p & 0xFF00FF) * v + (q & 0xFF00FF) * w) >> 8) & 0xFF00FF;
    const uint32_t g = (((p & 0x00FF00) * v + (q & 0x00FF00) * w) >> 8) & 0x00FF00;
    return rb | g;
}

}  // namespace

// A 1000 x 600 window gives an 800 x 600 picture at x = 100, y = 0; a 640 x 200 source then gets
// sx = 1, sy = 3. Sizes of zero or less give an empty placement.
Placement fit_4_by_3(int src_w, int src_h, int win_w, int win_h) {
    Placement p;
    if (src_w <= 0 || src_h <= 0 || win_w <= 0 || win_h <= 0) return p;
    p.w = std::min(win_w, win_h * 4 / 3);
    p.h = p.w * 3 / 4;
    p.x = (win_w - p.w) / 2;
    p.y = (win_h - p.h) / 2;
    p.sx = std::max(1, p.w / src_w);
    p.sy = std::max(1, p.h / src_h);
    return p;
}

// The height decides first: 1024 x 1000 gives 1248 x 936, which is too wide, so the width decides
// and the result is 1024 x 768.
void largest_window(int area_w, int area_h, int& w, int& h) {
    h = std::max(480, area_h - FrameRoom);
    w = h * 4 / 3;
    if (w > area_w) {
        w = std::max(640, area_w);
        h = w * 3 / 4;
    }
}

// Window pixel i samples the whole-number scaled picture (src_size x factor
// pixels) at its centre; its two neighbours there and the weight of the second.
std::vector<SmoothScaler::Tap> SmoothScaler::taps(int out_size, int src_size, int factor) {
    std::vector<Tap> t(static_cast<size_t>(std::max(out_size, 0)));
    const int big = src_size * factor;
    for (int i = 0; i < out_size; ++i) {
        // The halves convert between pixel centres and indexes; the clamp holds the outermost
        // pixels inside the picture. With src_size 2, factor 2 and out_size 5, pixel 2 lands at u
        // = 1.5, between scaled pixels 1 and 2, so a = 0, b = 1 and w = 128.
        const double u = std::clamp((i + 0.5) * big / out_size - 0.5, 0.0, big - 1.0);
        const int i0 = static_cast<int>(u);
        const int i1 = std::min(i0 + 1, big - 1);
        Tap& tap = t[static_cast<size_t>(i)];
        tap.a = i0 / factor;
        tap.b = i1 / factor;
        tap.w = tap.a == tap.b ? 0 : static_cast<uint32_t>(std::lround((u - i0) * 256));
    }
    return t;
}

void SmoothScaler::prepare(const Placement& p, int src_w, int src_h) {
    // The taps depend only on these values, so they are rebuilt only when one changes.
    if (p == p_ && src_w == src_w_ && src_h == src_h_) return;
    p_ = p;
    src_w_ = src_w;
    src_h_ = src_h;
    cols_ = taps(p.w, src_w, p.sx);
    rows_ = taps(p.h, src_h, p.sy);
}

// Needs prepare first, for the same picture size; a src that is too small leaves out untouched.
void SmoothScaler::scale(const std::vector<uint32_t>& src, int x, int y, int w, int h,
                         uint32_t* out, int stride) const {
    // Cutting to the placement also keeps the indexes into rows_ and cols_ in range.
    const int x0 = std::max(x, p_.x), x1 = std::min(x + w, p_.x + p_.w);
    const int y0 = std::max(y, p_.y), y1 = std::min(y + h, p_.y + p_.h);
    if (src.size() < static_cast<size_t>(src_w_) * src_h_) return;
    for (int oy = y0; oy < y1; ++oy) {
        const Tap& r = rows_[static_cast<size_t>(oy - p_.y)];
        const uint32_t* top = &src[static_cast<size_t>(r.a) * src_w_];
        const uint32_t* bottom = &src[static_cast<size_t>(r.b) * src_w_];
        uint32_t* line = out + static_cast<size_t>(oy) * stride;
        for (int ox = x0; ox < x1; ++ox) {
            const Tap& c = cols_[static_cast<size_t>(ox - p_.x)];
            const uint32_t upper = blend(top[c.a], top[c.b], c.w);
            line[ox] = r.w == 0 ? upper : blend(upper, blend(bottom[c.a], bottom[c.b], c.w), r.w);
        }
    }
}

}  // namespace platform
