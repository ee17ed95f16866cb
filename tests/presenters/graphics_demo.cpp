// A small program for checking the presenters: with C, E or V it draws a test
// picture in that graphics mode (the screen's frame, both diagonals, a circle that
// must look round, a filled box in each of the 16 colours, a caption) and waits for
// a key; with T it asks for a line on the text screen and shows what was typed; with
// B it writes a top and a bottom line and waits for a key at the bottom row; with A
// it animates a turning crank for 181 pictures at delay 0 (as an animation of a
// full turn does) and ends.
// Run by the tmux and Xvfb checks in this folder, and by hand.
#include <cmath>
#include <string>

#include "platform/machine.h"

static char demo_mode = 'E';

static void draw_picture() {
    platform::Machine& m = platform::machine();
    m.gfx.screen(demo_mode);
    const int w = m.gfx.width() - 1, h = m.gfx.height() - 1;
    m.gfx.box(0, 0, w, h, 15, false);
    m.gfx.line(0, 0, w, h, 14);
    m.gfx.line(0, h, w, 0, 12, 0xFF00);
    m.gfx.circle(w / 2.0, h / 2.0, 150, 11);
    for (int c = 0; c < 16; ++c) m.gfx.box(40 + c * 30, 20, 60 + c * 30, 40, c, true);
    m.text.locate(m.text.rows() - 1, 3);
    m.text.print(std::string("Mode ") + demo_mode + ": press a key");
    m.keys.wait_key();
}

static void typed_line() {
    platform::Machine& m = platform::machine();
    m.text.cls();
    m.text.color(14, 1);
    m.text.print("Line editing check");
    m.text.color(7, 0);
    m.text.newline();
    const std::string answer = m.keys.input_text("Name");
    m.text.print("You typed [" + answer + "]");
    m.text.newline();
    m.keys.wait_key();
}

static void bottom_row() {
    platform::Machine& m = platform::machine();
    m.text.cls();
    m.text.print("Top line");
    m.text.locate(25, 1);
    m.text.print("Bottom line");
    m.keys.wait_key();
}

static void animation() {
    platform::Machine& m = platform::machine();
    m.gfx.screen('E');
    m.gfx.window(-2, -1.5, 2, 1.5);
    for (int step = 0; step <= 180; ++step) {
        const double a = step * 3.14159265 / 90;
        m.gfx.line(0, 0, std::cos(a), std::sin(a), 14);
        m.gfx.circle(std::cos(a), std::sin(a), 0.05, 12);
        m.delay_loop(0);
        m.gfx.line(0, 0, std::cos(a), std::sin(a), 0);
        m.gfx.circle(std::cos(a), std::sin(a), 0.05, 0);
    }
}

static void demo() {
    if (demo_mode == 'A') animation();
    else if (demo_mode == 'B') bottom_row();
    else if (demo_mode == 'T') typed_line();
    else draw_picture();
}

int main(int argc, char** argv) {
    if (argc > 1) demo_mode = argv[1][0];
    return platform::run_program("DEMO", demo);
}
