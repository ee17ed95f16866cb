// The current screen as an RGB picture: the text screen drawn with the 8x16 font in
// its colours, or the graphics screen pixel for pixel through the palette. The
// window presenter shows it; PrtSc saves it as a PNG file.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Machine;

struct ScreenImage {
    int width = 0, height = 0;
    bool graphics = false;  // a graphics mode is shown
    std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row
};

// The cursor's mark in the picture: the lowest two lines of its cell, or the lower
// half in insert mode, in the colour of the character there. w = 0: none.
struct CursorMark {
    int x = 0, y = 0, w = 0, h = 0;
    uint32_t colour = 0;
};
CursorMark cursor_mark(const Machine& m, int picture_height);

// The picture of the screen. With cursor true, the cursor is drawn in as well (an
// underline, or the lower half of the cell in insert mode).
ScreenImage screen_image(const Machine& m, bool cursor);

// The first free name SCREEN00.PNG .. SCREEN99.PNG in the folder (any letter case
// counts as taken); after those, a name with the date and time.
std::string screenshot_name(const std::string& folder);

// A graphics picture in the 4:3 shape it has on the screen: modes "C" and "E"
// stretched to 640 x 480 (rows repeated); others as they are.
ScreenImage stretched_to_4_by_3(const ScreenImage& img);

// Saves the screen as a PNG file in the current directory, a graphics screen in
// its 4:3 shape; the name used is returned in name. False when it could not be
// written.
bool save_screenshot(const Machine& m, std::string& name);

}  // namespace platform
