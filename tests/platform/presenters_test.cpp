// Tests of the window and terminal presenters' parts: key mapping, the character
// set, whole-number scaling, the screen picture and PrtSc file, the terminal's
// cells, and the window presenter itself on SDL's offscreen video driver.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/failure.h"
#include "platform/machine.h"
#include "platform/presenters/cp437.h"
#include "platform/presenters/picture_pace.h"
#include "platform/presenters/scaling.h"
#include "platform/presenters/screen_image.h"
#include "platform/presenters/sdl_keys.h"
#include "platform/presenters/sdl_library.h"
#include "platform/presenters/terminal_grid.h"
#include "support/scratch_folder.h"
#include "test_presenter.h"

using namespace platform;

namespace {

// The window's video library as the presenter loads it.
const SdlLibrary& sdl() { return *sdl_library(); }

struct KeyCase {
    SDL_Keycode sym;
    Uint16 mod;
    std::optional<Key> want;
};

TEST(WindowKeys, KeyPressesBecomePcKeys) {
    const std::vector<KeyCase> cases = {
        {SDLK_RETURN, KMOD_NONE, char_key(13)},
        {SDLK_KP_ENTER, KMOD_NONE, char_key(13)},
        {SDLK_BACKSPACE, KMOD_NONE, char_key(8)},
        {SDLK_TAB, KMOD_LSHIFT, char_key(9)},
        {SDLK_ESCAPE, KMOD_NONE, char_key(27)},
        {SDLK_UP, KMOD_NONE, ext_key(scan::Up)},
        {SDLK_DOWN, KMOD_NONE, ext_key(scan::Down)},
        {SDLK_LEFT, KMOD_NONE, ext_key(scan::Left)},
        {SDLK_LEFT, KMOD_LCTRL, ext_key(scan::CtrlLeft)},
        {SDLK_RIGHT, KMOD_RCTRL, ext_key(scan::CtrlRight)},
        {SDLK_HOME, KMOD_NONE, ext_key(scan::Home)},
        {SDLK_END, KMOD_NONE, ext_key(scan::End)},
        {SDLK_END, KMOD_LCTRL, ext_key(scan::CtrlEnd)},
        {SDLK_PAGEUP, KMOD_NONE, ext_key(scan::PageUp)},
        {SDLK_PAGEDOWN, KMOD_NONE, ext_key(scan::PageDown)},
        {SDLK_INSERT, KMOD_NONE, ext_key(scan::Insert)},
        {SDLK_DELETE, KMOD_NONE, ext_key(scan::Delete)},
        {SDLK_F1, KMOD_NONE, ext_key(scan::F1)},
        {SDLK_F10, KMOD_NONE, ext_key(scan::F10)},
        {SDLK_F11, KMOD_NONE, ext_key(scan::F11)},
        {SDLK_F12, KMOD_NONE, ext_key(scan::F12)},
        {SDLK_PRINTSCREEN, KMOD_LSHIFT, ext_key(scan::PrintScreen)},
        {SDLK_a, KMOD_LCTRL, char_key(1)},
        {SDLK_z, KMOD_RCTRL, char_key(26)},
        // Keypad: navigation while Num Lock is off, digits (as typed text) while on.
        {SDLK_KP_4, KMOD_NONE, ext_key(scan::Left)},
        {SDLK_KP_1, KMOD_LCTRL, ext_key(scan::CtrlEnd)},
        {SDLK_KP_4, KMOD_NUM, std::nullopt},
        // Printable keys come as typed text, not as key presses.
        {SDLK_a, KMOD_NONE, std::nullopt},
        {SDLK_a, KMOD_LSHIFT, std::nullopt},
        {SDLK_SPACE, KMOD_NONE, std::nullopt},
        {SDLK_LSHIFT, KMOD_LSHIFT, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.sym) + " mod " + std::to_string(c.mod));
        EXPECT_EQ(map_sdl_key(c.sym, c.mod), c.want);
    }
}

TEST(WindowKeys, AltEnterSwitchesFullScreenAndEnterAloneDoesNot) {
    EXPECT_TRUE(is_fullscreen_toggle(SDLK_RETURN, KMOD_LALT));
    EXPECT_TRUE(is_fullscreen_toggle(SDLK_KP_ENTER, KMOD_RALT));
    EXPECT_FALSE(is_fullscreen_toggle(SDLK_RETURN, KMOD_NONE));
    EXPECT_FALSE(is_fullscreen_toggle(SDLK_F4, KMOD_LALT));
}

TEST(WindowKeys, TypedTextBecomesPcCharacters) {
    struct Case {
        const char* utf8;
        std::vector<int> want;
    };
    const std::vector<Case> cases = {
        {"a", {'a'}},
        {"A b", {'A', ' ', 'b'}},
        {"\u00e9", {130}},  // é
        {"\u00fc\u00a3", {129, 156}},  // ü £
        {"\u00b0\u00b1", {248, 241}},  // ° ±
        {"\u20ac", {}},  // € is not in the code page
        {"x\xff"
         "y",
         {'x', 'y'}},  // a malformed byte is dropped
        {"\xc3", {}},  // a cut-off sequence too
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.utf8);
        std::vector<int> got;
        for (const Key& k : map_text_input(c.utf8)) got.push_back(k.ch);
        EXPECT_EQ(got, c.want);
    }
}

TEST(CodePage, EveryShownCharacterMapsBackToItself) {
    for (int c = 32; c < 256; ++c) {
        SCOPED_TRACE(c);
        const char32_t u = cp437_to_unicode(static_cast<unsigned char>(c));
        EXPECT_EQ(unicode_to_cp437(u), std::optional<unsigned char>(static_cast<unsigned char>(c)));
        const auto decoded = utf8_decode(cp437_to_utf8(static_cast<unsigned char>(c)));
        ASSERT_EQ(decoded.size(), 1u);
        EXPECT_EQ(decoded[0], u);
    }
    EXPECT_EQ(cp437_to_utf8(0xC4), "\u2500");  // box drawing: horizontal line
    EXPECT_EQ(cp437_to_utf8(0xDB), "\u2588");  // full block
}

struct FitCase {
    const char* what;
    int src_w, src_h, win_w, win_h;
    Placement want;  // x, y, w, h, then the whole-number scales
};

// Every screen fills the window at 4:3: the largest whole-number scale of each axis,
// then one smooth step for the rest.
TEST(WindowScaling, TheLargest4By3ThatFitsReachedByWholeNumbersThenOneStep) {
    const std::vector<FitCase> cases = {
        {"mode V in 640x480", 640, 480, 640, 480, {0, 0, 640, 480, 1, 1}},
        {"mode V in 1280x960", 640, 480, 1280, 960, {0, 0, 1280, 960, 2, 2}},
        {"mode V maximised on 1366x768", 640, 480, 1366, 768, {171, 0, 1024, 768, 1, 1}},
        {"text in 1280x960", 640, 400, 1280, 960, {0, 0, 1280, 960, 2, 2}},
        {"text in a wide window", 640, 400, 1900, 1000, {283, 0, 1333, 999, 2, 2}},
        {"mode C in 1280x960", 640, 200, 1280, 960, {0, 0, 1280, 960, 2, 4}},
        {"mode E in 1920x1080", 640, 350, 1920, 1080, {240, 0, 1440, 1080, 2, 3}},
        {"mode E in a tall window", 640, 350, 800, 1000, {0, 200, 800, 600, 1, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fit_4_by_3(c.src_w, c.src_h, c.win_w, c.win_h), c.want);
    }
}

TEST(WindowScaling, TheWindowOpensAsLargeAsFitsTheDisplay) {
    struct Case {
        int area_w, area_h, w, h;
    } cases[] = {{1366, 768, 938, 704},
                 {1280, 1024, 1280, 960},
                 {1920, 1080, 1354, 1016},
                 {640, 480, 640, 480}};
    for (const Case& c : cases) {
        int w = 0, h = 0;
        largest_window(c.area_w, c.area_h, w, h);
        EXPECT_EQ(w, c.w) << c.area_w << "x" << c.area_h;
        EXPECT_EQ(h, c.h) << c.area_w << "x" << c.area_h;
    }
}

// Whole-number scales only repeat pixels; the smooth step blends only where two
// picture pixels meet.
TEST(WindowScaling, TheSmoothStepBlendsOnlyTheEdgesBetweenPixels) {
    const uint32_t A = 0x000000, B = 0xFFFFFF;
    struct Case {
        Placement p;
        std::vector<uint32_t> want;  // the first output row
    } cases[] = {
        {{0, 0, 4, 1, 2, 1}, {A, A, B, B}},
        {{0, 0, 5, 1, 2, 1}, {A, A, 0x7F7F7F, B, B}},
        {{0, 0, 3, 1, 1, 1}, {A, 0x7F7F7F, B}},
    };
    for (const Case& c : cases) {
        SmoothScaler scaler;
        scaler.prepare(c.p, 2, 1);
        std::vector<uint32_t> out(c.want.size(), 0x123456);
        scaler.scale({A, B}, 0, 0, c.p.w, 1, out.data(), c.p.w);
        EXPECT_EQ(out, c.want) << c.p.w;
    }
}

// A machine on the test presenter, for the picture and cell tests.
class ScreenPicture : public ::testing::Test {
protected:
    test::TestMachine tm;
    Machine& m = tm.m;
};

TEST_F(ScreenPicture, TextIsDrawnWithTheFontInItsColours) {
    m.text.color(14, 1);
    m.text.locate(2, 3);
    m.text.print("A");
    const ScreenImage img = screen_image(m, false);
    ASSERT_EQ(img.width, 640);
    ASSERT_EQ(img.height, 400);
    EXPECT_FALSE(img.graphics);
    const uint8_t* glyph = font_glyph(16, 'A');
    const uint32_t fg = m.gfx.rgb(14), bg = m.gfx.rgb(1);
    ASSERT_NE(fg, bg);
    int lit = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 8; ++x) {
            const bool on = glyph[y] & (0x80 >> x);
            lit += on;
            EXPECT_EQ(img.rgb[(16 + y) * 640 + 16 + x], on ? fg : bg) << x << "," << y;
        }
    EXPECT_GT(lit, 10);
    EXPECT_EQ(img.rgb[0], m.gfx.rgb(0));  // untouched cell: black
}

TEST_F(ScreenPicture, CursorIsAnUnderlineAtTheTextCursor) {
    m.text.locate(3, 5);
    const ScreenImage off = screen_image(m, false), on = screen_image(m, true);
    const uint32_t white = m.gfx.rgb(7);
    const int x = 4 * 8, top = 2 * 16;
    EXPECT_EQ(on.rgb[(top + 15) * 640 + x], white);
    EXPECT_EQ(on.rgb[(top + 14) * 640 + x + 7], white);
    EXPECT_EQ(on.rgb[(top + 13) * 640 + x], off.rgb[(top + 13) * 640 + x]);
    EXPECT_EQ(off.rgb[(top + 15) * 640 + x], m.gfx.rgb(0));
}

TEST_F(ScreenPicture, GraphicsModesArePixelForPixelThroughThePalette) {
    for (char mode : {'C', 'E', 'V'}) {
        SCOPED_TRACE(mode);
        m.gfx.screen(mode);
        m.gfx.pset(100, 50, 4);
        const ScreenImage img = screen_image(m, false);
        EXPECT_TRUE(img.graphics);
        ASSERT_EQ(img.width, 640);
        ASSERT_EQ(img.height, m.gfx.height());
        EXPECT_EQ(img.rgb[50 * 640 + 100], m.gfx.rgb(m.gfx.pixel(100, 50)));
        EXPECT_NE(img.rgb[50 * 640 + 100], m.gfx.rgb(0));
        EXPECT_EQ(img.rgb[50 * 640 + 101], m.gfx.rgb(0));
    }
}

// The cells that changed go out as runs, one cursor move each, braille included;
// only after a symbol some terminals draw two columns wide is the position set again.
TEST(TerminalCells, ChangedCellsGoOutAsRunsWithOneCursorMoveEach) {
    auto moves = [](const std::string& out) {
        int n = 0;
        for (size_t i = out.find("\033["); i != std::string::npos; i = out.find("\033[", i + 1)) {
            const size_t end = out.find_first_not_of("0123456789;", i + 2);
            n += end != std::string::npos && out[end] == 'H' && end > i + 2;
        }
        return n;
    };
    auto row = [](const std::vector<std::string>& glyphs) {
        TermGrid g;
        g.cols = static_cast<int>(glyphs.size());
        g.rows = 1;
        for (const auto& glyph : glyphs) g.cells.push_back(TermCell{glyph});
        return g;
    };
    const std::string dots = "\u28FF", face = "\u263A";
    struct Case {
        const char* what;
        std::vector<std::string> now;
        int moves;
    } cases[] = {
        {"a row of braille", std::vector<std::string>(80, dots), 1},
        {"two runs", {dots, dots, " ", " ", dots, dots, " ", " "}, 2},
        {"after a face", {dots, face, dots, dots, " ", " ", " ", " "}, 2},
    };
    for (const Case& c : cases) {
        const TermGrid shown = row(std::vector<std::string>(c.now.size(), " "));
        CellWriter writer(true);
        std::string out;
        writer.changes(out, shown, shown);  // the same size: nothing to do
        EXPECT_EQ(out, "") << c.what;
        EXPECT_FALSE(writer.changes(out, shown, row(c.now)));
        EXPECT_EQ(moves(out), c.moves) << c.what;
    }
}

class Screenshot : public ScratchFolder {};

TEST_F(Screenshot, TakesTheFirstFreeNameWhateverTheCase) {
    std::ofstream("SCREEN00.PNG") << "x";
    std::ofstream("screen01.png") << "x";
    EXPECT_EQ(screenshot_name("."), "SCREEN02.PNG");
    for (int n = 2; n < 100; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "SCREEN%02d.PNG", n);
        std::ofstream(name) << "x";
    }
    const std::string stamped = screenshot_name(".");
    EXPECT_EQ(stamped.rfind("SCREEN-", 0), 0u);
    EXPECT_FALSE(std::filesystem::exists(stamped));
}

// The width and height in a PNG file's header.
std::pair<int, int> png_size(const std::string& name) {
    std::ifstream f(name, std::ios::binary);
    unsigned char head[24] = {};
    f.read(reinterpret_cast<char*>(head), sizeof head);
    if (std::string(reinterpret_cast<char*>(head) + 1, 3) != "PNG") return {0, 0};
    auto be32 = [&](int at) {
        return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3];
    };
    return {be32(16), be32(20)};
}

// A graphics screen is saved in the 4:3 shape it has on the screen: modes "C" and "E"
// stretched to 640 x 480, rows repeated, so the diagonal stays a diagonal.
TEST_F(Screenshot, SavesTextAndGraphicsScreensAsPngGraphicsAt4By3) {
    struct Case {
        char mode;
        std::pair<int, int> size;
    } cases[] = {{0, {640, 400}}, {'C', {640, 480}}, {'E', {640, 480}}, {'V', {640, 480}}};
    int n = 0;
    for (const Case& c : cases) {
        test::TestMachine tm;
        tm.m.gfx.screen(c.mode);
        tm.m.text.print("HELLO");
        if (c.mode) tm.m.gfx.line(0, 0, 639, tm.m.gfx.height() - 1, 15);
        std::string name;
        ASSERT_TRUE(save_screenshot(tm.m, name));
        char want[16];
        std::snprintf(want, sizeof want, "SCREEN%02d.PNG", n++);
        EXPECT_EQ(name, want);
        EXPECT_EQ(png_size(name), c.size) << c.mode;
    }
    ScreenImage e;
    e.graphics = true;
    e.width = 4;
    e.height = 2;
    e.rgb = {1, 1, 1, 1, 2, 2, 2, 2};
    const ScreenImage s = stretched_to_4_by_3(e);
    EXPECT_EQ(s.height, 3);
    EXPECT_EQ(s.rgb, (std::vector<uint32_t>{1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2}));
}

// A file-size limit makes the screenshot fail as on a full disk; the program lives
// on (a child process, which has the signal's default action).
TEST_F(Screenshot, AFileSizeLimitFailsTheSaveButNotTheProgram) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::signal(SIGXFSZ, SIG_DFL);
        test::TestMachine tm;
        tm.m.gfx.screen('V');
        rlimit lim{};
        ::getrlimit(RLIMIT_FSIZE, &lim);
        lim.rlim_cur = 100;
        ::setrlimit(RLIMIT_FSIZE, &lim);
        std::string name;
        ::_exit(save_screenshot(tm.m, name) ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(Screenshot, ReportsAFolderThatCannotBeWritten) {
    // The current directory has been removed: nothing can be written there.
    const auto here = std::filesystem::current_path();
    std::filesystem::create_directory("gone");
    std::filesystem::current_path("gone");
    std::filesystem::remove(here / "gone");
    test::TestMachine tm;
    std::string name;
    EXPECT_FALSE(save_screenshot(tm.m, name));
    std::filesystem::current_path(here);
}

TEST_F(ScreenPicture, TerminalTextCellsCarryCharacterAndColours) {
    m.text.color(12, 4);
    m.text.print(std::string(1, static_cast<char>(0xC4)) + "x");
    const TermGrid g = text_grid(m);
    ASSERT_EQ(g.cols, 80);
    ASSERT_EQ(g.rows, 25);
    EXPECT_EQ(g.at(0, 0).glyph, "\u2500");
    EXPECT_EQ(g.at(0, 1).glyph, "x");
    EXPECT_EQ(g.at(0, 1).fg, m.gfx.rgb(12));
    EXPECT_EQ(g.at(0, 1).bg, m.gfx.rgb(4));
    EXPECT_EQ(g.at(0, 2).bg, m.gfx.rgb(0));
}

// Back on the text screen after any graphics mode, the window and the terminal show
// the sixteen PC colours (the two-colour mode's black and white do not stay).
TEST_F(ScreenPicture, TextScreenAfterAGraphicsModeHasItsSixteenColours) {
    const uint32_t blue = 0x0000AA, yellow = 0xFFFF55, grey = 0xAAAAAA;
    for (char mode : {'C', 'E', 'V'}) {
        SCOPED_TRACE(mode);
        m.gfx.screen(mode);
        m.gfx.screen(0);
        m.text.cls();
        m.text.color(14, 1);
        m.text.print("A");
        m.text.color(7, 0);
        const TermGrid g = text_grid(m);
        EXPECT_EQ(g.at(0, 0).fg, yellow);
        EXPECT_EQ(g.at(0, 0).bg, blue);
        EXPECT_EQ(g.at(0, 1).bg, 0u);
        const ScreenImage img = screen_image(m, false);
        EXPECT_EQ(img.rgb[0], blue);  // the top left pixel of the "A" cell
        std::vector<uint32_t> seen(img.rgb.begin(), img.rgb.begin() + 8);
        EXPECT_EQ(std::count(seen.begin(), seen.end(), blue), 8);
        EXPECT_EQ(m.gfx.rgb(7), grey);
    }
}

TEST_F(ScreenPicture, TerminalGraphicsInBrailleWithFilledAreasAsBackground) {
    m.gfx.screen('V');  // 640x480 on 80x30 cells: a cell is 8x16 pixels, a dot 4x4
    m.gfx.line(0, 5, 639, 5, 14);  // the second dot row of the top cells
    m.gfx.box(160, 160, 239, 239, 2, true);  // whole cells from column 20, row 10
    const TermGrid g = graphics_grid(m, {80, 30});
    ASSERT_EQ(g.cols, 80);
    ASSERT_EQ(g.rows, 30);
    EXPECT_EQ(g.at(0, 40).glyph, "\u2812");  // dots 2 and 5: both columns, second row
    EXPECT_EQ(g.at(0, 40).fg, m.gfx.rgb(14));
    EXPECT_EQ(g.at(0, 40).bg, m.gfx.rgb(0));
    EXPECT_EQ(g.at(1, 40).glyph, " ");
    EXPECT_EQ(g.at(12, 22).glyph, " ");
    EXPECT_EQ(g.at(12, 22).bg, m.gfx.rgb(2));
}

// What looks alike is alike: mode E's palette entry 0 takes the console's
// background colour, and an animation that erases in that colour under its own
// index (7 on a grey console) leaves no dots behind.
TEST_F(ScreenPicture, TerminalGraphicsDrawNoDotsInTheBackgroundsOwnColour) {
    m.gfx.screen('E');
    m.gfx.console_background(7);
    const int y = m.gfx.height() / m.text.rows() * 5 + 1;  // in the cells of row 5
    m.gfx.line(0, y, 639, y, 7);
    const TermGrid g = graphics_grid(m, {80, 25});
    EXPECT_EQ(g.at(5, 40).glyph, " ");
    EXPECT_EQ(g.at(5, 40).bg, m.gfx.rgb(7));
}

// The text screen's characters over the picture stay characters at every size:
// one to one on the 80-column grid, and on a larger one each run of text from its
// place in the picture on, its letters side by side. Their pixels leave no dots.
TEST_F(ScreenPicture, TerminalGraphicsShowTheTextScreensCharactersAtEverySize) {
    m.gfx.screen('E');
    m.gfx.box(0, 0, 639, 349, 14, true);  // a picture all over, under the text too
    m.text.locate(3, 10);
    m.text.print("Hi  you");  // one run: two blanks apart
    m.text.locate(3, 31);
    m.text.print("90");  // another: far apart
    const TermGrid one = graphics_grid(m, {80, 25});
    EXPECT_EQ(one.at(2, 9).glyph, "H");
    EXPECT_EQ(one.at(2, 10).glyph, "i");
    EXPECT_EQ(one.at(2, 13).glyph, "y");
    EXPECT_EQ(one.at(2, 30).glyph, "9");
    const TermGrid two = graphics_grid(m, {160, 50});
    ASSERT_EQ(two.cols, 160);
    ASSERT_EQ(two.rows, 50);
    const int row = text_row_places(m, 50)[2];
    EXPECT_EQ(row, 5);
    EXPECT_EQ(two.at(row, 18).glyph, "H");
    EXPECT_EQ(two.at(row, 19).glyph, "i");
    EXPECT_EQ(two.at(row, 22).glyph, "y");
    EXPECT_EQ(two.at(row, 60).glyph, "9");
    EXPECT_EQ(two.at(row, 61).glyph, "0");
    EXPECT_EQ(two.at(row, 20).glyph, " ");  // the blanks within the run
    EXPECT_EQ(two.at(row, 20).bg, m.gfx.rgb(0));
    EXPECT_EQ(two.at(row, 40).bg, m.gfx.rgb(14));  // the picture between the runs
    m.gfx.box(0, 0, 639, 349, 0, true);
    for (const TermGrid& g :
         {graphics_grid(m, {80, 25}), graphics_grid(m, {160, 50}), graphics_grid(m, {80, 24})})
        for (const TermCell& cell : g.cells)
            EXPECT_EQ(cell.glyph.size(), 1u) << "a dot of a character's pixels: " << cell.glyph;
}

// A graphics screen fits the terminal whole: the largest grid of the screen's
// shape, squeezed to the rows there are on a terminal lower than the text screen,
// and never finer than a pixel a dot.
TEST(TerminalGrid, GraphicsSizeFitsTheTerminal) {
    struct Case {
        int cols, rows, text_rows, width, height;
        GridSize size;
    } cases[] = {
        {80, 24, 30, 640, 480, {80, 24}},  // mode V on the common terminal
        {80, 25, 30, 640, 480, {80, 25}},
        {80, 24, 25, 640, 350, {80, 24}},
        {80, 25, 25, 640, 350, {80, 25}},
        {80, 40, 30, 640, 480, {80, 30}},  // higher than wide: the screen's shape
        {100, 30, 25, 640, 350, {96, 30}},  // a little larger: all the room it has
        {159, 60, 25, 640, 350, {156, 49}},
        {200, 60, 30, 640, 480, {160, 60}},
        {400, 120, 25, 640, 200, {160, 50}},  // mode C: 200 pixel rows, 4 dots a cell
    };
    for (const Case& c : cases)
        EXPECT_EQ(graphics_size(c.cols, c.rows, c.text_rows, c.width, c.height), c.size)
            << c.cols << " x " << c.rows << ", " << c.text_rows << " text rows";
}

// The rows of a VGA plot (title on row 2, legend lines, axis labels, the figure
// title on row 30) on the 24 rows of the common terminal: each row with text keeps
// its order and a row of its own, the first and the last included; with room to
// spare each row is at its place in the picture.
TEST_F(ScreenPicture, TextRowsOfAGraphicsScreenKeepARowEach) {
    m.gfx.screen('V');
    std::vector<int> with_text = {2,  6,  7,  8,  9,  11, 12, 13, 14, 15,
                                  16, 17, 18, 20, 21, 23, 24, 25, 26, 30};
    for (int r : with_text) {
        m.text.locate(r, 3);
        m.text.print("row " + std::to_string(r));
    }
    for (int grid_rows : {24, 25}) {
        SCOPED_TRACE(grid_rows);
        const std::vector<int> place = text_row_places(m, grid_rows);
        ASSERT_EQ(place.size(), 30u);
        EXPECT_EQ(place[1], 1);
        EXPECT_EQ(place[29], grid_rows - 1);
        for (size_t i = 1; i < with_text.size(); ++i)
            EXPECT_LT(place[with_text[i - 1] - 1], place[with_text[i] - 1])
                << "row " << with_text[i];
        const TermGrid g = graphics_grid(m, {80, grid_rows});
        for (int r : with_text) {
            std::string shown;
            for (int c = 2; c < 8; ++c) shown += g.at(place[r - 1], c).glyph;
            EXPECT_EQ(shown, ("row " + std::to_string(r) + "  ").substr(0, 6));
        }
    }
    const std::vector<int> roomy = text_row_places(m, 60);
    for (int r = 1; r <= 30; ++r) EXPECT_EQ(roomy[r - 1], 2 * r - 1) << r;
    // More rows with text than grid rows: still in order and on the grid.
    for (int r = 1; r <= 30; ++r) {
        m.text.locate(r, 1);
        m.text.print("x");
    }
    const std::vector<int> crowded = text_row_places(m, 24);
    EXPECT_TRUE(std::is_sorted(crowded.begin(), crowded.end()));
    EXPECT_GE(crowded.front(), 0);
    EXPECT_LE(crowded.back(), 23);
}

// The window presenter on SDL's offscreen driver: opens, shows a text and a graphics
// screen, brings keys, and ends the program when the window is closed.
class WindowPresenterRun : public ScratchFolder {
protected:
    void SetUp() override {
        ScratchFolder::SetUp();
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        auto p = make_window_presenter();
        if (!p) GTEST_SKIP() << "no SDL video driver here";
        presenter = p.get();
        m = std::make_unique<Machine>(std::move(p));
    }

    static void push_key(SDL_Keycode sym, Uint16 mod = KMOD_NONE, bool repeat = false) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        e.key.repeat = repeat ? 1 : 0;
        sdl().PushEvent(&e);
    }
    static void push_quit() {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        sdl().PushEvent(&quit);
    }
    // Whether the presenter's window (the only one open) is full screen.
    static bool fullscreen() {
        for (Uint32 id = 1; id < 100; ++id)
            if (SDL_Window* w = sdl().GetWindowFromID(id))
                return (sdl().GetWindowFlags(w) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
                       SDL_WINDOW_FULLSCREEN_DESKTOP;
        return false;
    }
    // The title of the presenter's window.
    static std::string window_title() {
        for (Uint32 id = 1; id < 100; ++id)
            if (SDL_Window* w = sdl().GetWindowFromID(id)) return sdl().GetWindowTitle(w);
        return "";
    }
    static void push_text(const char* utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8);
        sdl().PushEvent(&e);
    }

    Presenter* presenter = nullptr;
    std::unique_ptr<Machine> m;
};

TEST_F(WindowPresenterRun, ShowsScreensBringsKeysAndEndsOnClose) {
    EXPECT_EQ(presenter->name(), "window");
    m->text.print("TITLE");
    m->frame();
    EXPECT_EQ(presenter->read_key(*m, false), std::nullopt);

    push_key(SDLK_F1);
    push_text("\u00e9");
    push_key(SDLK_LEFT, KMOD_LCTRL);
    push_key(SDLK_RETURN, KMOD_LALT);  // full screen: no key
    EXPECT_EQ(presenter->read_key(*m, true), ext_key(scan::F1));
    EXPECT_EQ(presenter->read_key(*m, false), char_key(130));
    EXPECT_EQ(presenter->read_key(*m, true), ext_key(scan::CtrlLeft));
    EXPECT_EQ(presenter->read_key(*m, false), std::nullopt);

    m->gfx.screen('V');
    m->gfx.circle(320, 240, 100, 14);
    m->present();
    push_key(SDLK_PRINTSCREEN, KMOD_LSHIFT);  // saves the screen; no key for the program
    EXPECT_EQ(presenter->read_key(*m, false), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists("SCREEN00.PNG"));
    const Uint64 before = sdl().GetTicks64();
    presenter->sleep_ms(*m, 30);
    EXPECT_GE(sdl().GetTicks64() - before, 25u);

    push_quit();
    EXPECT_THROW(presenter->read_key(*m, true), EndProgram);
    EXPECT_THROW(presenter->read_key(*m, false), EndProgram);
    m->shutdown();
}

// Held keys: the program gets every repeat of a typed key, but a held PrtSc saves one
// file and a held Alt+Enter switches to full screen once.
TEST_F(WindowPresenterRun, HeldKeysRepeatButPrtScAndAltEnterActOnce) {
    m->frame();
    push_key(SDLK_LEFT);
    push_key(SDLK_LEFT, KMOD_NONE, true);
    push_key(SDLK_LEFT, KMOD_NONE, true);
    push_key(SDLK_PRINTSCREEN);
    push_key(SDLK_PRINTSCREEN, KMOD_NONE, true);
    push_key(SDLK_PRINTSCREEN, KMOD_NONE, true);
    const bool before = fullscreen();
    push_key(SDLK_RETURN, KMOD_LALT);
    push_key(SDLK_RETURN, KMOD_LALT, true);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(presenter->read_key(*m, true), ext_key(scan::Left));
    EXPECT_EQ(presenter->read_key(*m, false), std::nullopt);
    EXPECT_TRUE(std::filesystem::exists("SCREEN00.PNG"));
    EXPECT_FALSE(std::filesystem::exists("SCREEN01.PNG"));
    EXPECT_EQ(window_title(), "Saved SCREEN00.PNG");
    EXPECT_NE(fullscreen(), before);
    m->shutdown();
}

// Each picture of an animation stays at least about 1/30 s; the delay count's pause
// comes on top (lower bounds only: a pause never ends early).
TEST_F(WindowPresenterRun, AnimationPicturesStayAThirtiethOfASecondPlusTheDelay) {
    m->gfx.screen('E');
    struct Case {
        double count;
        Uint64 at_least_ms;
    } cases[] = {{0, 9 * PicturePace::MinPictureMs}, {1000, 9 * (PicturePace::MinPictureMs + 40)}};
    for (const Case& c : cases) {
        m->delay_loop(c.count);
        const Uint64 start = sdl().GetTicks64();
        for (int i = 0; i < 9; ++i) {
            m->gfx.line(0, i, 100, i, 14);
            m->delay_loop(c.count);
        }
        EXPECT_GE(sdl().GetTicks64() - start, c.at_least_ms - 9) << c.count;
    }
    m->shutdown();
}

TEST(PicturePace, APictureWaitsForTheLastOnesTimeAndPausesAddToIt) {
    PicturePace pace;
    EXPECT_EQ(pace.wait_before_next(1000), 0);  // the first picture at once
    pace.shown(1000);
    EXPECT_EQ(pace.wait_before_next(1010), PicturePace::MinPictureMs - 10);
    pace.paused(40);
    EXPECT_EQ(pace.wait_before_next(1050), PicturePace::MinPictureMs - 10);
    EXPECT_EQ(pace.wait_before_next(2000), 0);
}

// Closing the window between the pictures of an animation that has no pause (delay
// count 0) ends the program there, as a close during a pause does.
TEST_F(WindowPresenterRun, CloseDuringAnAnimationWithoutPauseEndsTheProgram) {
    m->gfx.screen('E');
    m->gfx.line(0, 0, 100, 100, 14);
    m->delay_loop(0);
    push_quit();
    EXPECT_THROW(m->delay_loop(0), EndProgram);
    push_quit();
    EXPECT_THROW(presenter->sleep_ms(*m, 10), EndProgram);
    m->shutdown();
}

}  // namespace
