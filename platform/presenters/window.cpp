// The window presenter (SDL2): shows the screen picture scaled by whole numbers in a
// resizable window (Alt+Enter: full screen), turns key presses and typed text into
// PC keys, saves the screen on PrtSc, and ends the program when the window closes.
// Chosen by choose_presenter when a display is available.
#include <SDL.h>

#include <cctype>
#include <cerrno>
#include <deque>
#include <string>
#include <vector>

#include "platform/failure.h"
#include "platform/machine.h"
#include "platform/presenter.h"
#include "platform/presenters/picture_pace.h"
#include "platform/presenters/scaling.h"
#include "platform/presenters/screen_image.h"
#include "platform/presenters/sdl_keys.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

namespace {

constexpr Uint32 blink_ms = 266;      // the cursor is on, then off, this long
constexpr Uint32 title_note_ms = 3000;  // how long "saved ..." stays in the title

std::string program_title() {
    std::string t = program_invocation_short_name ? program_invocation_short_name : "";
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// The largest whole multiple of 640 x 480 (at most two) that fits the desktop.
void initial_size(int& w, int& h) {
    int k = 1;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
        while (k < 2 && 640 * (k + 1) <= usable.w && 480 * (k + 1) <= usable.h) ++k;
    }
    w = 640 * k;
    h = 480 * k;
}

class WindowPresenter : public Presenter {
public:
    WindowPresenter(SDL_Window* window, SDL_Renderer* renderer)
        : window_(window), renderer_(renderer), title_(program_title()) {
        blink_start_ = SDL_GetTicks();
        SDL_StartTextInput();
        // The programs use no mouse: its movements would only wake the idle wait.
        SDL_EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    }
    ~WindowPresenter() override { close(); }

    void frame(const Machine& m) override { draw(m); }
    // Between the pictures of an animation the window's events are handled too, so
    // that it stays responsive and a close ends the program even without a pause.
    // A picture follows the last one only after its time (see PicturePace).
    void present(const Machine& m) override {
        pump(m);
        if (closed_) throw EndProgram{0};
        wait_ms(m, static_cast<Sint32>(pace_.wait_before_next(SDL_GetTicks64())));
        draw(m);
        pace_.shown(SDL_GetTicks64());
    }

    std::optional<Key> read_key(const Machine& m, bool wait) override {
        pump(m);
        if (auto k = next_key()) return k;
        if (!wait) return std::nullopt;
        // The program may have written since the last picture: show it, then sleep
        // until an event comes or the cursor blinks. The picture cannot change
        // meanwhile, so it is drawn again only for the blink.
        draw(m);
        for (;;) {
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, static_cast<int>(until_blink()))) handle(e, m);
            pump(m);
            if (auto k = next_key()) return k;
            if (cursor_on() != drawn_cursor_on_) draw(m);
        }
    }

    void sleep_ms(const Machine& m, int ms) override {
        draw(m);
        wait_ms(m, ms);
        pace_.paused(ms);
    }

    void finish(const Machine& m) override {
        if (!closed_) draw(m);
        close();
    }

    std::string name() const override { return "window"; }

private:
    // The next key typed; the program ends here once the window has been closed.
    std::optional<Key> next_key() {
        if (closed_) throw EndProgram{0};
        if (keys_.empty()) return std::nullopt;
        Key k = keys_.front();
        keys_.pop_front();
        return k;
    }

    void close() {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        texture_ = nullptr;
        renderer_ = nullptr;
        window_ = nullptr;
        if (sdl_up_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        sdl_up_ = false;
    }

    // Waits ms while the window's events are handled; a close ends the program.
    void wait_ms(const Machine& m, Sint32 ms) {
        const Uint32 end = SDL_GetTicks() + static_cast<Uint32>(ms > 0 ? ms : 0);
        pump(m);
        while (!closed_) {
            const Sint32 left = static_cast<Sint32>(end - SDL_GetTicks());
            if (left <= 0) break;
            SDL_Event e;
            if (SDL_WaitEventTimeout(&e, left)) handle(e, m);
            pump(m);
        }
        if (closed_) throw EndProgram{0};
    }

    bool cursor_on() const { return ((SDL_GetTicks() - blink_start_) / blink_ms) % 2 == 0; }
    Uint32 until_blink() const { return blink_ms - (SDL_GetTicks() - blink_start_) % blink_ms + 1; }

    // Handles every event that is waiting; redraws when the window needs it.
    void pump(const Machine& m) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(e, m);
        if (note_until_ && static_cast<Sint32>(SDL_GetTicks() - note_until_) >= 0) {
            note_until_ = 0;
            if (window_) SDL_SetWindowTitle(window_, title_.c_str());
        }
        if (dirty_) draw(m);
    }

    void handle(const SDL_Event& e, const Machine& m) {
        switch (e.type) {
        case SDL_QUIT: close_requested(); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) close_requested();
            else dirty_ = true;
            break;
        case SDL_KEYDOWN: key_down(e.key.keysym, e.key.repeat != 0, m); break;
        case SDL_TEXTINPUT:
            if (SDL_GetModState() & KMOD_LALT) break;  // Alt+letter is no typing
            for (const Key& k : map_text_input(e.text.text)) typed(k);
            break;
        default: break;
        }
    }

    // A key held down repeats as typing does; Alt+Enter and PrtSc act once a press.
    void key_down(const SDL_Keysym& ks, bool repeat, const Machine& m) {
        if (is_fullscreen_toggle(ks.sym, ks.mod)) {
            if (!repeat) toggle_fullscreen();
            return;
        }
        auto k = map_sdl_key(ks.sym, ks.mod);
        if (!k) return;
        if (*k == ext_key(scan::PrintScreen)) {
            if (!repeat) print_screen(m);
            return;
        }
        typed(*k);
    }

    void typed(const Key& k) {
        keys_.push_back(k);
        blink_start_ = SDL_GetTicks();  // the cursor stays on while typing
    }

    void close_requested() {
        closed_ = true;
        if (window_) SDL_HideWindow(window_);
    }

    void toggle_fullscreen() {
        fullscreen_ = !fullscreen_;
        SDL_SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        dirty_ = true;
    }

    void print_screen(const Machine& m) {
        std::string file;
        const bool ok = save_screenshot(m, file);
        const std::string note = (ok ? "Saved " : "Could not save ") + file;
        SDL_SetWindowTitle(window_, note.c_str());
        note_until_ = SDL_GetTicks() + title_note_ms;
        if (note_until_ == 0) note_until_ = 1;
    }

    // Shows the picture; one that is the same as the last shown is not sent again
    // unless the window needs it (exposed, resized).
    void draw(const Machine& m) {
        const bool needed = dirty_;
        dirty_ = false;
        if (!renderer_ || closed_) return;
        drawn_cursor_on_ = cursor_on();
        ScreenImage img = screen_image(m, m.cursor_shown() && drawn_cursor_on_);
        if (!needed && img.width == tex_w_ && img.height == tex_h_ && img.rgb == shown_) return;
        if (!texture_ || tex_w_ != img.width || tex_h_ != img.height) {
            if (texture_) SDL_DestroyTexture(texture_);
            texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_TEXTUREACCESS_STREAMING, img.width, img.height);
            if (!texture_) return;
            SDL_SetTextureBlendMode(texture_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
            tex_w_ = img.width;
            tex_h_ = img.height;
        }
        SDL_UpdateTexture(texture_, nullptr, img.rgb.data(), img.width * 4);
        int out_w = 0, out_h = 0;
        SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
        const Shape shape = screen_shape(img.graphics, img.width, img.height);
        const Placement p = fit_screen(img.width, img.height, shape.w, shape.h, out_w, out_h);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        const SDL_Rect dst{p.x, p.y, p.w, p.h};
        SDL_RenderCopy(renderer_, texture_, nullptr, &dst);
        SDL_RenderPresent(renderer_);
        shown_ = std::move(img.rgb);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int tex_w_ = 0, tex_h_ = 0;
    std::vector<uint32_t> shown_;  // the picture on the screen now
    bool sdl_up_ = true;
    std::string title_;
    std::deque<Key> keys_;
    bool closed_ = false;
    bool fullscreen_ = false;
    bool dirty_ = true;
    Uint32 blink_start_ = 0;
    bool drawn_cursor_on_ = false;
    Uint32 note_until_ = 0;
    PicturePace pace_;
};

}  // namespace

// The system's video libraries keep what they allocate when the window opens until
// the process ends; the leak checker of sanitized builds does not count it as ours.
struct SystemLibraryAllocations {
#if defined(__SANITIZE_ADDRESS__)
    SystemLibraryAllocations() { __lsan_disable(); }
    ~SystemLibraryAllocations() { __lsan_enable(); }
#endif
};

std::unique_ptr<Presenter> make_window_presenter() {
    [[maybe_unused]] SystemLibraryAllocations system_libraries;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    int w = 640, h = 480;
    initial_size(w, h);
    SDL_Window* window = SDL_CreateWindow(program_title().c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!window) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, 640, 480);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    return std::make_unique<WindowPresenter>(window, renderer);
}

}  // namespace platform
