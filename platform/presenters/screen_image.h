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
    bool graphics = false;      // a graphics mode is shown
    std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row
};

// The picture of the screen. With cursor true, the cursor is drawn in as well (an
// underline, or the lower half of the cell in insert mode).
ScreenImage screen_image(const Machine& m, bool cursor);

// The first free name SCREEN00.PNG .. SCREEN99.PNG in the folder (any letter case
// counts as taken); after those, a name with the date and time.
std::string screenshot_name(const std::string& folder);

// Saves the screen as a PNG file in the current directory; the name used is
// returned in name. False when it could not be written.
bool save_screenshot(const Machine& m, std::string& name);

}  // namespace platform
