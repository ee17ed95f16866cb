// The PC's graphics screen: modes "C" 640x200 (2 colours), "E" 640x350 and
// "V" 640x480 (16 colours), an indexed framebuffer with a 16-entry palette, the
// pixel viewport, the world window (y upward), the graphics cursor and the drawing
// primitives the plots and animations use.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class TextScreen;

class Graphics {
public:
    Graphics();

    void attach_text(TextScreen* t) { text_ = t; }

    // Switches to mode 'C', 'E' or 'V' (clearing the screen, resetting viewport,
    // window and palette), or back to the text screen with 0.
    void screen(char mode);
    char mode() const { return mode_; }  // 0 while the text screen is shown
    bool shown() const { return mode_ != 0; }
    int width() const { return 640; }
    int height() const { return height_; }
    int cell_height() const;  // 8, 14 or 16 (16 on the text screen)
    void clear();  // whole screen to colour 0

    // Pixels of the whole screen, row by row, colour indices 0..15.
    const std::vector<uint8_t>& pixels() const { return frame(); }
    uint8_t pixel(int x, int y) const;  // absolute screen pixel; 0 outside

    // Palette: value = blue*65536 + green*256 + red, levels 0..63.
    void palette(int index, long value);
    void palette_reset();
    // Mode "E" takes its background from the console's background colour: palette
    // entry 0 becomes that colour (0..15, of the standard colours). Other modes and
    // the text screen are not changed.
    void console_background(int colour);
    uint32_t rgb(int index) const;  // 0xRRGGBB with 8-bit levels, for presenters

    // Pixel viewport, corners inclusive; fill < 0 leaves it unfilled, border < 0 none.
    void view(int x1, int y1, int x2, int y2, int fill = -1, int border = -1);
    void view_reset();
    // World window mapped onto the viewport, y upward.
    void window(double x1, double y1, double x2, double y2);
    void window_reset();

    // The graphics cursor: the last point drawn (world coordinates).
    double last_x() const { return last_x_; }
    double last_y() const { return last_y_; }

    void pset(double x, double y, int colour);
    // Line with a 16-bit style mask, read from its most significant bit.
    void line(double x1, double y1, double x2, double y2, int colour, uint16_t style = 0xFFFF);
    void line_to(double x2, double y2, int colour, uint16_t style = 0xFFFF);
    void box(double x1, double y1, double x2, double y2, int colour, bool filled);
    // Circle with the radius in world x units, round on the 4:3 screen; afterwards
    // the graphics cursor is the centre.
    void circle(double x, double y, double r, int colour);
    // Arc from start to end angle (radians, counter-clockwise from the positive x axis).
    void arc(double x, double y, double r, int colour, double start, double end);
    void filled_circle(double x, double y, double r, int colour);
    // Flood fill with the fill colour up to the border colour; nothing when the seed
    // is on the border or outside the viewport.
    void paint(double x, double y, int fill, int border);

    // Draws one text cell (called by the text screen while a mode is shown); the cell
    // is filled whole, background colour 0.
    void draw_text_cell(int row, int col, unsigned char ch, int fg);

    // Writes the screen as a PNG file; false when the file cannot be written.
    bool write_png(const std::string& path) const;

private:
    int map_colour(int c) const;
    bool world_to_pixel(double x, double y, int& px, int& py) const;
    bool world_to_pixel_exact(double x, double y, double& px, double& py) const;  // unrounded
    void plot(int px, int py, int colour);  // viewport-relative, clipped
    double aspect() const;
    // The framebuffer, made (all colour 0) when it is first used: a program that
    // never draws never pays for it.
    std::vector<uint8_t>& frame() const {
        if (fb_.empty()) fb_.assign(size_t(width()) * height_, 0);
        return fb_;
    }

    TextScreen* text_ = nullptr;
    char mode_ = 0;
    int height_ = 400;
    mutable std::vector<uint8_t> fb_;  // empty until first used: all colour 0
    std::array<long, 16> palette_{};
    int vx1_ = 0, vy1_ = 0, vx2_ = 639, vy2_ = 399;
    bool window_on_ = false;
    double wx1_ = 0, wy1_ = 0, wx2_ = 1, wy2_ = 1;
    double last_x_ = 0, last_y_ = 0;
};

// The VGA-style bitmap fonts: 256 glyphs, 8 pixels wide, 8, 14 or 16 rows high;
// row bytes with the leftmost pixel in the most significant bit. Code page 437.
const uint8_t* font_glyph(int height, unsigned char ch);

// Writes RGB pixels (0xRRGGBB, width x height) as a PNG; false on failure.
bool write_rgb_png(const std::string& path, int width, int height,
                   const std::vector<uint32_t>& rgb);

}  // namespace platform
