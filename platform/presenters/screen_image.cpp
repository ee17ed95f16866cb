// The screen as an RGB picture, and PrtSc's PNG file (see screen_image.h).
#include "platform/presenters/screen_image.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <set>

#include "platform/machine.h"

namespace platform {

namespace {

constexpr int glyph_height = 16;

// Rows and columns count from 1, hence the subtractions. The image must already have the text
// screen's full size, as screen_image gives it.
void draw_text_cells(const Machine& m, ScreenImage& img) {
    for (int r = 1; r <= m.text.rows(); ++r) {
        for (int c = 1; c <= TextScreen::Columns; ++c) {
            const Cell& cell = m.text.cell(r, c);
            const uint8_t* glyph = font_glyph(glyph_height, cell.ch);
            const uint32_t fg = m.gfx.rgb(cell.fg & 15), bg = m.gfx.rgb(cell.bg & 7);
            for (int y = 0; y < glyph_height; ++y) {
                uint32_t* row =
                    &img.rgb[static_cast<size_t>((r - 1) * glyph_height + y) * img.width +
                             (c - 1) * 8];
                // A character without a glyph shows as plain background. The highest bit is the
                // leftmost pixel: 0xC0 lights x = 0 and 1.
                const uint8_t bits = glyph ? glyph[y] : 0;
                for (int x = 0; x < 8; ++x) row[x] = (bits & (0x80 >> x)) ? fg : bg;
            }
        }
    }
}

// The palette is read once into a table, not once per pixel; the mask keeps each index inside its
// 16 entries.
void draw_graphics(const Machine& m, ScreenImage& img) {
    uint32_t colours[16];
    for (int i = 0; i < 16; ++i) colours[i] = m.gfx.rgb(i);
    const auto& px = m.gfx.pixels();
    const size_t n = std::min(px.size(), img.rgb.size());
    for (size_t i = 0; i < n; ++i) img.rgb[i] = colours[px[i] & 15];
}

// Writes without bounds checks of its own: cursor_mark cuts the height to the picture and returns
// an empty mark, which draws nothing, for a cursor off the screen.
void draw_cursor(const Machine& m, ScreenImage& img) {
    const CursorMark c = cursor_mark(m, img.height);
    for (int y = c.y; y < c.y + c.h; ++y)
        for (int x = c.x; x < c.x + c.w; ++x)
            img.rgb[static_cast<size_t>(y) * img.width + x] = c.colour;
}

std::string upper(std::string s) {
    // toupper is undefined for negative char values, hence the cast to unsigned char.
    for (char& ch : s) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return s;
}

}  // namespace

// At row 1, column 3 with 16-line cells the mark is x = 16, y = 14, h = 2; in insert mode it is y
// = 8, h = 8.
CursorMark cursor_mark(const Machine& m, int picture_height) {
    CursorMark c;
    const int row = m.text.row(), col = m.text.column();
    if (row < 1 || row > m.text.rows() || col < 1 || col > TextScreen::Columns) return c;
    const int cell_h = m.gfx.shown() ? m.gfx.cell_height() : glyph_height;
    const int lines = m.keys.insert_mode() ? cell_h / 2 : 2;
    c.x = (col - 1) * 8;
    c.y = (row - 1) * cell_h + cell_h - lines;
    // A cell reaching below the picture is cut; one wholly below it leaves no height, and the mark
    // becomes empty.
    c.h = std::min(lines, picture_height - c.y);
    if (c.h <= 0) return CursorMark{};
    c.w = 8;
    c.colour = m.gfx.rgb(m.text.cell(row, col).fg & 15);
    return c;
}

ScreenImage screen_image(const Machine& m, bool cursor) {
    ScreenImage img;
    img.graphics = m.gfx.shown();
    img.width = img.graphics ? m.gfx.width() : TextScreen::Columns * 8;
    img.height = img.graphics ? m.gfx.height() : m.text.rows() * glyph_height;
    // The drawing functions write into this buffer without resizing it, so it gets its full size
    // first. The cursor comes last, or the cells would cover it.
    img.rgb.assign(static_cast<size_t>(img.width) * img.height, 0);
    if (img.graphics) draw_graphics(m, img);
    else draw_text_cells(m, img);
    if (cursor) draw_cursor(m, img);
    return img;
}

std::string screenshot_name(const std::string& folder) {
    std::set<std::string> taken;
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives no entries instead of throwing,
    // and the name is then SCREEN00.PNG. Names are stored in upper case so that screen00.png also
    // blocks that number.
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
        taken.insert(upper(entry.path().filename().string()));
    for (int n = 0; n < 100; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "SCREEN%02d.PNG", n);
        if (!taken.count(name)) return name;
    }
    char stamp[40];
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    std::strftime(stamp, sizeof stamp, "SCREEN-%Y%m%d-%H%M%S.PNG", &tm);
    return stamp;
}

ScreenImage stretched_to_4_by_3(const ScreenImage& img) {
    // Compares the shape without division: 640 x 480 gives 1920 on both sides and stays, 640 x 200
    // gives 800 against 1920 and is stretched.
    if (!img.graphics || img.width <= 0 || img.height * 4 == img.width * 3) return img;
    ScreenImage out = img;
    out.height = img.width * 3 / 4;
    out.rgb.resize(static_cast<size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        // Picks the source row by integer division, always below img.height: from 200 to 480 rows,
        // y = 0 to 2 take row 0 and y = 3 takes row 1.
        const int from = y * img.height / out.height;
        std::copy_n(img.rgb.begin() + static_cast<std::ptrdiff_t>(from) * img.width, img.width,
                    out.rgb.begin() + static_cast<std::ptrdiff_t>(y) * out.width);
    }
    return out;
}

// name is set before writing, so the caller has it even when false is returned. The cursor is left
// out of the saved picture.
bool save_screenshot(const Machine& m, std::string& name) {
    name = screenshot_name(".");
    const ScreenImage img = stretched_to_4_by_3(screen_image(m, false));
    return write_rgb_png(name, img.width, img.height, img.rgb);
}

}  // namespace platform
