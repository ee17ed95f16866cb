// The graphics screen: modes, palette, viewport and world window, and the drawing
// primitives (points, styled lines, boxes, circles and arcs, flood fill, text cells).
// Called by the plot frame, the plots and animations, and the text screen while a
// graphics mode is shown; the presenters read the pixels and the palette.
#include "platform/graphics.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/textscreen.h"

namespace platform {

namespace {

constexpr int ScreenWidth = 640;

// Line parts further off the viewport than this many pixels are cut before
// drawing, so that a far-away point neither overflows nor costs time.
constexpr double FarLimit = 8192.0;
// Unrounded pixel coordinates are kept within this range, so that differences
// between them stay finite.
constexpr double ExactLimit = 1.0e12;
// Pixel coordinates are kept within this range (far beyond any circle's reach).
constexpr double PixelLimit = 1.0e6;
// Circles wider than this are not drawn (they would never reach the screen in one
// piece, and drawing them would take too long).
constexpr double MaxRadius = 32767.0;

// The 16 colours of the 16-colour modes: red, green, blue levels 0..63.
constexpr int DefaultLevels[16][3] = {{0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},
                                      {42, 0, 0},   {42, 0, 42},  {42, 21, 0},  {42, 42, 42},
                                      {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
                                      {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};

long palette_value(int red, int green, int blue) { return blue * 65536L + green * 256L + red; }

// Mode "C" is the two-colour mode; in the text screen the last mode's buffer stays.
bool two_colour(int height) { return height == 200; }

int round_pixel(double v) {
    return static_cast<int>(std::nearbyint(std::clamp(v, -PixelLimit, PixelLimit)));
}

// The points of an ellipse outline round the origin (dy downward), in no
// particular order; points on the axes may come twice.
template <class Visit>
void ellipse_outline(long long rx, long long ry, Visit visit) {
    if (rx == 0 || ry == 0) {
        for (long long x = -rx; x <= rx; ++x) visit(int(x), 0);
        for (long long y = -ry; y <= ry; ++y) visit(0, int(y));
        return;
    }
    auto four = [&](long long x, long long y) {
        visit(int(x), int(y));
        visit(int(-x), int(y));
        visit(int(x), int(-y));
        visit(int(-x), int(-y));
    };
    const long long rx2 = rx * rx, ry2 = ry * ry;
    long long x = 0, y = ry;
    long long px = 0, py = 2 * rx2 * y;
    // Region 1: slope above -1, step in x.
    long long p = ry2 - rx2 * ry + rx2 / 4;
    while (px < py) {
        four(x, y);
        ++x;
        px += 2 * ry2;
        if (p < 0) {
            p += ry2 + px;
        } else {
            --y;
            py -= 2 * rx2;
            p += ry2 + px - py;
        }
    }
    // Region 2: step in y.
    double p2 = double(ry2) * (x + 0.5) * (x + 0.5) + double(rx2) * (y - 1) * (y - 1) -
                double(rx2) * double(ry2);
    while (y >= 0) {
        four(x, y);
        --y;
        py -= 2 * rx2;
        if (p2 > 0) {
            p2 += double(rx2) - double(py);
        } else {
            ++x;
            px += 2 * ry2;
            p2 += double(rx2) - double(py) + double(px);
        }
    }
}

// Angle of an outline point, 0..2 pi counter-clockwise, as the angle of the
// corresponding point on a round circle.
double outline_angle(int dx, int dy, long long rx, long long ry) {
    double a = (rx == 0 || ry == 0) ? std::atan2(-double(dy), double(dx))
                                    : std::atan2(-double(dy) * double(rx), double(dx) * double(ry));
    return a < 0 ? a + 2 * std::numbers::pi : a;
}

// Cuts the segment to the rectangle; t0 and t1 are the kept part (0..1).
bool clip_segment(double x1, double y1, double x2, double y2, double lo_x, double lo_y, double hi_x,
                  double hi_y, double& t0, double& t1) {
    t0 = 0;
    t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - lo_x, hi_x - x1, y1 - lo_y, hi_y - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return false;
            continue;
        }
        double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
    }
    return t0 <= t1;
}

}  // namespace

Graphics::Graphics() {
    palette_reset();
    view_reset();
    last_x_ = ScreenWidth / 2;
    last_y_ = height_ / 2;
}

void Graphics::screen(char mode) {
    int height = 0;
    switch (mode) {
        case 'C': height = 200; break;
        case 'E': height = 350; break;
        case 'V': height = 480; break;
        case 0: height = height_; break;  // the text screen: keep the last buffer
        default: return;  // no such mode: nothing changes
    }
    mode_ = mode;
    height_ = height;
    if (!fb_.empty()) fb_.assign(size_t(ScreenWidth) * height_, 0);
    palette_reset();
    view_reset();
    window_reset();
    last_x_ = ScreenWidth / 2;
    last_y_ = height_ / 2;
    if (text_) {
        text_->set_rows(mode == 'V' ? 30 : 25);
        text_->cls();
    }
}

int Graphics::cell_height() const {
    switch (mode_) {
        case 'C': return 8;
        case 'E': return 14;
        default: return 16;
    }
}

void Graphics::clear() { std::fill(fb_.begin(), fb_.end(), uint8_t(0)); }

uint8_t Graphics::pixel(int x, int y) const {
    if (x < 0 || x >= ScreenWidth || y < 0 || y >= height_ || fb_.empty()) return 0;
    return fb_[size_t(y) * ScreenWidth + x];
}

// A value with a level above 63 in any of its three bytes, or outside the three
// bytes, is ignored and the entry keeps its colour.
void Graphics::palette(int index, long value) {
    if (index < 0 || index > 15 || value < 0 || value > palette_value(63, 63, 63)) return;
    if ((value & 0xFF) > 63 || ((value >> 8) & 0xFF) > 63 || ((value >> 16) & 0xFF) > 63) return;
    palette_[index] = value;
}

void Graphics::palette_reset() {
    for (int i = 0; i < 16; ++i)
        palette_[i] = palette_value(DefaultLevels[i][0], DefaultLevels[i][1], DefaultLevels[i][2]);
}

void Graphics::console_background(int colour) {
    if (mode_ != 'E' || colour < 0) return;
    const auto& level = DefaultLevels[colour % 16];
    palette_[0] = palette_value(level[0], level[1], level[2]);
}

// Mode "C" shows black and white only, whatever the palette holds; the text screen
// shown after it has its sixteen colours again.
uint32_t Graphics::rgb(int index) const {
    if (index < 0 || index > 15) return 0;
    if (shown() && two_colour(height_)) return index == 0 ? 0x000000 : 0xFFFFFF;
    auto eight_bit = [](long level) { return uint32_t(level * 255 / 63); };
    long v = palette_[index];
    uint32_t red = eight_bit(v & 0x3F), green = eight_bit((v >> 8) & 0x3F),
             blue = eight_bit((v >> 16) & 0x3F);
    return red << 16 | green << 8 | blue;
}

// Colour numbers are taken modulo 16; in mode "C" all but 0 become 1.
int Graphics::map_colour(int c) const {
    int m = ((c % 16) + 16) % 16;
    if (two_colour(height_)) return m == 0 ? 0 : 1;
    return m;
}

void Graphics::view(int x1, int y1, int x2, int y2, int fill, int border) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    vx1_ = std::clamp(x1, 0, ScreenWidth - 1);
    vx2_ = std::clamp(x2, 0, ScreenWidth - 1);
    vy1_ = std::clamp(y1, 0, height_ - 1);
    vy2_ = std::clamp(y2, 0, height_ - 1);
    auto put = [&](int x, int y, int c) {
        if (x >= 0 && x < ScreenWidth && y >= 0 && y < height_)
            frame()[size_t(y) * ScreenWidth + x] = uint8_t(c);
    };
    if (fill >= 0) {
        int c = map_colour(fill);
        for (int y = vy1_; y <= vy2_; ++y)
            for (int x = vx1_; x <= vx2_; ++x) put(x, y, c);
    }
    if (border >= 0) {  // one pixel outside the viewport
        int c = map_colour(border);
        for (int x = vx1_ - 1; x <= vx2_ + 1; ++x) {
            put(x, vy1_ - 1, c);
            put(x, vy2_ + 1, c);
        }
        for (int y = vy1_; y <= vy2_; ++y) {
            put(vx1_ - 1, y, c);
            put(vx2_ + 1, y, c);
        }
    }
}

void Graphics::view_reset() {
    vx1_ = 0;
    vy1_ = 0;
    vx2_ = ScreenWidth - 1;
    vy2_ = height_ - 1;
}

// The corners may come in any order; a window without width or height (or with a
// corner that is not a number) is ignored.
void Graphics::window(double x1, double y1, double x2, double y2) {
    for (double v : {x1, y1, x2, y2})
        if (!std::isfinite(v)) return;
    if (x1 == x2 || y1 == y2) return;
    wx1_ = std::min(x1, x2);
    wx2_ = std::max(x1, x2);
    wy1_ = std::min(y1, y2);
    wy2_ = std::max(y1, y2);
    window_on_ = true;
}

void Graphics::window_reset() { window_on_ = false; }

bool Graphics::world_to_pixel_exact(double x, double y, double& px, double& py) const {
    px = x;
    py = y;
    if (window_on_) {
        px = (x - wx1_) / (wx2_ - wx1_) * (vx2_ - vx1_);
        py = (wy2_ - y) / (wy2_ - wy1_) * (vy2_ - vy1_);
    }
    if (!std::isfinite(px) || !std::isfinite(py)) return false;
    px = std::clamp(px, -ExactLimit, ExactLimit);
    py = std::clamp(py, -ExactLimit, ExactLimit);
    return true;
}

bool Graphics::world_to_pixel(double x, double y, int& px, int& py) const {
    double fx, fy;
    if (!world_to_pixel_exact(x, y, fx, fy)) return false;
    px = round_pixel(fx);
    py = round_pixel(fy);
    return true;
}

double Graphics::aspect() const {
    if (height_ == 200) return 0.4167;
    if (height_ == 350) return 0.7292;
    return 1.0;
}

void Graphics::plot(int px, int py, int colour) {
    const long ax = long(vx1_) + px, ay = long(vy1_) + py;
    if (ax < vx1_ || ax > vx2_ || ay < vy1_ || ay > vy2_) return;
    frame()[size_t(ay) * ScreenWidth + size_t(ax)] = uint8_t(colour);
}

void Graphics::pset(double x, double y, int colour) {
    int px, py;
    if (!world_to_pixel(x, y, px, py)) return;
    plot(px, py, map_colour(colour));
    last_x_ = x;
    last_y_ = y;
}

void Graphics::line(double x1, double y1, double x2, double y2, int colour, uint16_t style) {
    double fx1, fy1, fx2, fy2;
    if (!world_to_pixel_exact(x1, y1, fx1, fy1) || !world_to_pixel_exact(x2, y2, fx2, fy2)) return;
    last_x_ = x2;
    last_y_ = y2;
    // A far-away part is cut off first; the style keeps its phase from the start.
    const double w = vx2_ - vx1_, h = vy2_ - vy1_;
    double t0, t1;
    if (!clip_segment(fx1, fy1, fx2, fy2, -FarLimit, -FarLimit, w + FarLimit, h + FarLimit, t0, t1))
        return;
    const bool x_major = std::fabs(fx2 - fx1) >= std::fabs(fy2 - fy1);
    const int sx0 = round_pixel(fx1), sy0 = round_pixel(fy1);
    const int ax = round_pixel(fx1 + (fx2 - fx1) * t0), ay = round_pixel(fy1 + (fy2 - fy1) * t0);
    const int bx = round_pixel(fx1 + (fx2 - fx1) * t1), by = round_pixel(fy1 + (fy2 - fy1) * t1);
    long k = x_major ? std::labs(long(ax) - sx0) : std::labs(long(ay) - sy0);
    const int c = map_colour(colour);
    // Bresenham, one pixel per step along the major axis.
    const long dx = std::labs(long(bx) - ax), dy = -std::labs(long(by) - ay);
    const int sx = ax < bx ? 1 : -1, sy = ay < by ? 1 : -1;
    long err = dx + dy;
    int x = ax, y = ay;
    while (true) {
        if (style & (0x8000u >> (k % 16))) plot(x, y, c);
        ++k;
        if (x == bx && y == by) break;
        const long e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y += sy;
        }
    }
}

void Graphics::line_to(double x2, double y2, int colour, uint16_t style) {
    line(last_x_, last_y_, x2, y2, colour, style);
}

void Graphics::box(double x1, double y1, double x2, double y2, int colour, bool filled) {
    int ax, ay, bx, by;
    if (!world_to_pixel(x1, y1, ax, ay) || !world_to_pixel(x2, y2, bx, by)) return;
    last_x_ = x2;
    last_y_ = y2;
    if (ax > bx) std::swap(ax, bx);
    if (ay > by) std::swap(ay, by);
    const int c = map_colour(colour);
    // Only the part near the viewport matters; the box is axis-aligned.
    const int w = vx2_ - vx1_, h = vy2_ - vy1_;
    auto near = [](int v, int hi) { return std::clamp(v, -1, hi + 1); };
    const int l = near(ax, w), r = near(bx, w), t = near(ay, h), b = near(by, h);
    for (int y = t; y <= b; ++y) {
        const bool edge_row = y == ay || y == by;
        for (int x = l; x <= r; ++x)
            if (filled || edge_row || x == ax || x == bx) plot(x, y, c);
    }
}

void Graphics::circle(double x, double y, double r, int colour) {
    arc(x, y, r, colour, 0.0, 2 * std::numbers::pi);
}

// Negative angles are taken as their size (no radius lines are drawn); angles
// beyond a full turn are taken modulo one turn.
void Graphics::arc(double x, double y, double r, int colour, double start, double end) {
    int cx, cy;
    if (!world_to_pixel(x, y, cx, cy) || !std::isfinite(start) || !std::isfinite(end)) return;
    last_x_ = x;
    last_y_ = y;
    double rpx = std::fabs(window_on_ ? r * (vx2_ - vx1_) / (wx2_ - wx1_) : r);
    if (!std::isfinite(rpx) || rpx > MaxRadius) return;
    const long long rx = std::llround(rpx), ry = std::llround(rpx * aspect());
    const double turn = 2 * std::numbers::pi;
    auto normal = [&](double a) {
        a = std::fabs(a);
        return a > turn ? std::fmod(a, turn) : a;
    };
    const double s = normal(start), e = normal(end);
    double span = e - s;
    if (span < 0) span += turn;
    const bool full = span >= turn;
    const int c = map_colour(colour);
    ellipse_outline(rx, ry, [&](int dx, int dy) {
        if (!full) {
            double d = outline_angle(dx, dy, rx, ry) - s;
            if (d < 0) d += turn;
            if (d > span + 1e-9) return;
        }
        plot(cx + dx, cy + dy, c);
    });
}

void Graphics::filled_circle(double x, double y, double r, int colour) {
    int cx, cy;
    if (!world_to_pixel(x, y, cx, cy)) return;
    last_x_ = x;
    last_y_ = y;
    double rpx = std::fabs(window_on_ ? r * (vx2_ - vx1_) / (wx2_ - wx1_) : r);
    if (!std::isfinite(rpx) || rpx > MaxRadius) return;
    const long long rx = std::llround(rpx), ry = std::llround(rpx * aspect());
    // Half-width of each row from the outline, then the rows filled.
    std::vector<int> half(size_t(2 * ry + 1), -1);
    ellipse_outline(rx, ry, [&](int dx, int dy) {
        int& h = half[size_t(dy + ry)];
        h = std::max(h, std::abs(dx));
    });
    const int c = map_colour(colour);
    const long h = vy2_ - vy1_, w = vx2_ - vx1_;
    for (long long dy = -ry; dy <= ry; ++dy) {
        const long yy = cy + long(dy);
        if (yy < 0 || yy > h) continue;
        const int hw = half[size_t(dy + ry)];
        const long from = std::max<long>(cx - long(hw), -1);
        const long to = std::min<long>(cx + long(hw), w + 1);
        for (long xx = from; xx <= to; ++xx) plot(int(xx), int(yy), c);
    }
}

// Scan-line flood fill within the viewport: every pixel reachable from the seed
// without crossing the border colour gets the fill colour.
void Graphics::paint(double x, double y, int fill, int border) {
    int sx, sy;
    if (!world_to_pixel(x, y, sx, sy)) return;
    last_x_ = x;
    last_y_ = y;
    const int w = vx2_ - vx1_ + 1, h = vy2_ - vy1_ + 1;
    if (sx < 0 || sx >= w || sy < 0 || sy >= h) return;
    const uint8_t f = uint8_t(map_colour(fill)), b = uint8_t(map_colour(border));
    std::vector<uint8_t>& fb = frame();
    auto at = [&](int px, int py) -> uint8_t& {
        return fb[size_t(vy1_ + py) * ScreenWidth + size_t(vx1_ + px)];
    };
    if (at(sx, sy) == b) return;
    std::vector<bool> done(size_t(w) * h, false);
    auto open = [&](int px, int py) { return !done[size_t(py) * w + px] && at(px, py) != b; };
    std::vector<std::pair<int, int>> seeds{{sx, sy}};
    while (!seeds.empty()) {
        auto [px, py] = seeds.back();
        seeds.pop_back();
        if (!open(px, py)) continue;
        int l = px, r = px;
        while (l > 0 && open(l - 1, py)) --l;
        while (r < w - 1 && open(r + 1, py)) ++r;
        for (int i = l; i <= r; ++i) {
            done[size_t(py) * w + i] = true;
            at(i, py) = f;
        }
        // One seed per open run in the rows above and below.
        for (int ny : {py - 1, py + 1}) {
            if (ny < 0 || ny >= h) continue;
            for (int i = l; i <= r; ++i)
                if (open(i, ny) && (i == l || !open(i - 1, ny))) seeds.emplace_back(i, ny);
        }
    }
}

void Graphics::draw_text_cell(int row, int col, unsigned char ch, int fg) {
    const int h = cell_height();
    const uint8_t* glyph = font_glyph(h, ch);
    const int x0 = (col - 1) * 8, y0 = (row - 1) * h;
    const uint8_t c = uint8_t(map_colour(fg));
    std::vector<uint8_t>& fb = frame();
    for (int r = 0; r < h; ++r) {
        const int y = y0 + r;
        if (y < 0 || y >= height_) continue;
        for (int b = 0; b < 8; ++b) {
            const int x = x0 + b;
            if (x < 0 || x >= ScreenWidth) continue;
            fb[size_t(y) * ScreenWidth + x] = (glyph[r] & (0x80 >> b)) ? c : 0;
        }
    }
}

bool Graphics::write_png(const std::string& path) const {
    const std::vector<uint8_t>& fb = frame();
    std::vector<uint32_t> rgb_pixels(fb.size());
    for (size_t i = 0; i < fb.size(); ++i) rgb_pixels[i] = rgb(fb[i]);
    return write_rgb_png(path, ScreenWidth, height_, rgb_pixels);
}

}  // namespace platform
