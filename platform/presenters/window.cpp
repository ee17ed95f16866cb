// The window presenter (SDL2, loaded at run time): shows the screen picture at 4:3
// in a resizable window (sharp whole-number pixels, one smooth step for the rest;
// Alt+Enter: full screen), drawn straight into the window's surface and only where
// it changed (a cursor blink redraws the cursor's cell); turns key presses and typed
// text into PC keys, saves the screen on PrtSc, and ends the program when the
// window closes. Chosen by choose_presenter when a display is available.
#include <cctype>
#include <cerrno>
#include <cstring>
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
#include "platform/presenters/sdl_library.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {

namespace {

constexpr Uint64 blink_ms = 266;  // the cursor is on, then off, this long
constexpr Uint64 title_note_ms = 3000;  // how long "Saved ..." stays in the title

std::string program_title() {
    std::string t = program_invocation_short_name ? program_invocation_short_name : "";
    for (char& c : t) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return t;
}

// The box of pixels in which two pictures of the same size differ; w = 0: none.
SDL_Rect changed_box(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b, int width) {
    const int height = static_cast<int>(a.size()) / width;
    int x0 = width, x1 = -1, y0 = -1, y1 = -1;
    for (int y = 0; y < height; ++y) {
        const uint32_t* p = &a[static_cast<size_t>(y) * width];
        const uint32_t* q = &b[static_cast<size_t>(y) * width];
        if (std::memcmp(p, q, sizeof(uint32_t) * static_cast<size_t>(width)) == 0) continue;
        if (y0 < 0) y0 = y;
        y1 = y;
        int l = 0, r = width - 1;
        while (p[l] == q[l]) ++l;
        while (p[r] == q[r]) --r;
        x0 = std::min(x0, l);
        x1 = std::max(x1, r);
    }
    if (y0 < 0) return SDL_Rect{0, 0, 0, 0};
    return SDL_Rect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

class WindowPresenter : public Presenter {
public:
    WindowPresenter(const SdlLibrary& sdl, SDL_Window* window)
        : sdl_(sdl), window_(window), title_(program_title()) {
        blink_start_ = sdl_.GetTicks64();
        sdl_.StartTextInput();
        // The programs use no mouse: its movements would only wake the idle wait.
        sdl_.EventState(SDL_MOUSEMOTION, SDL_IGNORE);
    }
    ~WindowPresenter() override { close(); }

    void frame(const Machine& m) override { draw(m); }
    // Between the pictures of an animation the window's events are handled too, so
    // that it stays responsive and a close ends the program even without a pause.
    // A picture follows the last one only after its time (see PicturePace).
    void present(const Machine& m) override {
        pump(m);
        if (closed_) throw EndProgram{0};
        wait_ms(m, pace_.wait_before_next(static_cast<long long>(sdl_.GetTicks64())));
        draw(m);
        pace_.shown(static_cast<long long>(sdl_.GetTicks64()));
    }

    std::optional<Key> read_key(const Machine& m, bool wait) override {
        pump(m);
        if (auto k = next_key()) return k;
        if (!wait) return std::nullopt;
        // The program may have written since the last picture: show it, then sleep
        // until an event comes or the cursor blinks.
        draw(m);
        for (;;) {
            SDL_Event e;
            if (sdl_.WaitEventTimeout(&e, static_cast<int>(until_blink()))) handle(e);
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
        if (window_) sdl_.DestroyWindow(window_);
        window_ = nullptr;
        if (sdl_up_) sdl_.QuitSubSystem(SDL_INIT_VIDEO);
        sdl_up_ = false;
    }

    Uint64 since_blink_start() const { return sdl_.GetTicks64() - blink_start_; }
    bool cursor_on() const { return (since_blink_start() / blink_ms) % 2 == 0; }
    Uint64 until_blink() const { return blink_ms - since_blink_start() % blink_ms + 1; }

    // Waits ms while the window's events are handled; a close ends the program.
    void wait_ms(const Machine& m, long long ms) {
        const Uint64 end = sdl_.GetTicks64() + static_cast<Uint64>(ms > 0 ? ms : 0);
        pump(m);
        while (!closed_) {
            const Uint64 now = sdl_.GetTicks64();
            if (now >= end) break;
            SDL_Event e;
            if (sdl_.WaitEventTimeout(&e, static_cast<int>(end - now))) handle(e);
            pump(m);
        }
        if (closed_) throw EndProgram{0};
    }

    // Handles every event that is waiting; redraws when the window needs it.
    void pump(const Machine& m) {
        SDL_Event e;
        while (sdl_.PollEvent(&e)) handle(e);
        if (print_screen_) print_screen(m);
        if (note_until_ && sdl_.GetTicks64() >= note_until_) {
            note_until_ = 0;
            if (window_) sdl_.SetWindowTitle(window_, title_.c_str());
        }
        if (whole_needed_) draw(m);
    }

    void handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT: close_requested(); break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) close_requested();
                else whole_needed_ = true;
                break;
            case SDL_KEYDOWN: key_down(e.key.keysym, e.key.repeat != 0); break;
            case SDL_TEXTINPUT:
                if (sdl_.GetModState() & KMOD_LALT) break;  // Alt+letter is no typing
                for (const Key& k : map_text_input(e.text.text)) typed(k);
                break;
            default: break;
        }
    }

    // A key held down repeats as typing does; Alt+Enter and PrtSc act once a press.
    void key_down(const SDL_Keysym& ks, bool repeat) {
        if (is_fullscreen_toggle(ks.sym, ks.mod)) {
            if (!repeat) toggle_fullscreen();
            return;
        }
        auto k = map_sdl_key(ks.sym, ks.mod);
        if (!k) return;
        if (*k == ext_key(scan::PrintScreen)) {
            if (!repeat) print_screen_ = true;
            return;
        }
        typed(*k);
    }

    void typed(const Key& k) {
        keys_.push_back(k);
        blink_start_ = sdl_.GetTicks64();  // the cursor stays on while typing
    }

    void close_requested() {
        closed_ = true;
        if (window_) sdl_.HideWindow(window_);
    }

    void toggle_fullscreen() {
        fullscreen_ = !fullscreen_;
        sdl_.SetWindowFullscreen(window_, fullscreen_ ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        whole_needed_ = true;
    }

    void print_screen(const Machine& m) {
        print_screen_ = false;
        std::string file;
        const bool ok = save_screenshot(m, file);
        const std::string note = (ok ? "Saved " : "Could not save ") + file;
        sdl_.SetWindowTitle(window_, note.c_str());
        note_until_ = sdl_.GetTicks64() + title_note_ms;
    }

    // Shows the picture where it differs from the one shown (all of it after a
    // resize, an exposure or a change of size).
    void draw(const Machine& m) {
        if (!window_ || closed_) return;
        SDL_Surface* surface = sdl_.GetWindowSurface(window_);
        if (!surface) return;
        drawn_cursor_on_ = cursor_on();
        ScreenImage img = screen_image(m, m.cursor_shown() && drawn_cursor_on_);
        const bool whole = whole_needed_ || img.width != shown_.width ||
                           img.height != shown_.height || surface->w != surface_w_ ||
                           surface->h != surface_h_;
        whole_needed_ = false;
        SDL_Rect box{0, 0, img.width, img.height};
        if (!whole) box = changed_box(img.rgb, shown_.rgb, img.width);
        if (box.w == 0) return;
        scaler_.prepare(fit_4_by_3(img.width, img.height, surface->w, surface->h), img.width,
                        img.height);
        surface_w_ = surface->w;
        surface_h_ = surface->h;
        const SDL_Rect area = whole ? SDL_Rect{0, 0, surface->w, surface->h} : window_box(box, img);
        paint(surface, img, area, whole);
        if (whole) sdl_.UpdateWindowSurface(window_);
        else sdl_.UpdateWindowSurfaceRects(window_, &area, 1);
        shown_ = std::move(img);
    }

    // The window pixels that show a box of the picture, with a margin for the
    // smooth step's neighbours.
    SDL_Rect window_box(const SDL_Rect& box, const ScreenImage& img) const {
        const Placement& p = scaler_.placement();
        const int x0 = p.x + box.x * p.w / img.width - 2;
        const int x1 = p.x + ((box.x + box.w) * p.w + img.width - 1) / img.width + 2;
        const int y0 = p.y + box.y * p.h / img.height - 2;
        const int y1 = p.y + ((box.y + box.h) * p.h + img.height - 1) / img.height + 2;
        const int l = std::max(x0, p.x), t = std::max(y0, p.y);
        return SDL_Rect{l, t, std::min(x1, p.x + p.w) - l, std::min(y1, p.y + p.h) - t};
    }

    // Scales the picture into the area of the surface (black around it when the
    // whole window is drawn). A surface of another pixel layout than 0xRRGGBB gets
    // each pixel mapped.
    void paint(SDL_Surface* surface, const ScreenImage& img, const SDL_Rect& area, bool whole) {
        if (SDL_MUSTLOCK(surface) && sdl_.LockSurface(surface) != 0) return;
        if (whole) sdl_.FillRect(surface, nullptr, 0);
        const bool direct =
            surface->format->BytesPerPixel == 4 && surface->format->Rmask == 0xFF0000 &&
            surface->format->Gmask == 0x00FF00 && surface->format->Bmask == 0x0000FF;
        if (direct) {
            scaler_.scale(img.rgb, area.x, area.y, area.w, area.h,
                          static_cast<uint32_t*>(surface->pixels), surface->pitch / 4);
        } else {
            mapped(surface, img, area);
        }
        if (SDL_MUSTLOCK(surface)) sdl_.UnlockSurface(surface);
    }

    void mapped(SDL_Surface* surface, const ScreenImage& img, const SDL_Rect& area) {
        frame_.resize(static_cast<size_t>(surface->w) * surface->h);
        scaler_.scale(img.rgb, area.x, area.y, area.w, area.h, frame_.data(), surface->w);
        const Placement& p = scaler_.placement();
        const int x0 = std::max(area.x, p.x), x1 = std::min(area.x + area.w, p.x + p.w);
        const int y0 = std::max(area.y, p.y), y1 = std::min(area.y + area.h, p.y + p.h);
        for (int y = y0; y < y1; ++y) {
            auto* row =
                static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch;
            for (int x = x0; x < x1; ++x) {
                const uint32_t c = frame_[static_cast<size_t>(y) * surface->w + x];
                const Uint32 v =
                    sdl_.MapRGB(surface->format, Uint8(c >> 16), Uint8(c >> 8), Uint8(c));
                std::memcpy(row + static_cast<size_t>(x) * surface->format->BytesPerPixel, &v,
                            surface->format->BytesPerPixel);
            }
        }
    }

    const SdlLibrary& sdl_;
    SDL_Window* window_ = nullptr;
    bool sdl_up_ = true;
    std::string title_;
    std::deque<Key> keys_;
    bool closed_ = false;
    bool fullscreen_ = false;
    bool whole_needed_ = true;
    bool print_screen_ = false;
    Uint64 blink_start_ = 0;
    bool drawn_cursor_on_ = false;
    Uint64 note_until_ = 0;
    ScreenImage shown_;  // the picture in the window now
    int surface_w_ = 0, surface_h_ = 0;
    SmoothScaler scaler_;
    std::vector<uint32_t> frame_;  // the window's pixels, for a surface of another layout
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

// Where the display offers a window surface of its own (X11, and the offscreen
// driver of the tests), the picture goes straight into it rather than through a
// texture of SDL's 3D renderer: where OpenGL is a software implementation, that
// costs several times the time and memory. Other displays (Wayland) get SDL's choice.
void prefer_display_surface(const SdlLibrary& sdl) {
    const char* driver = sdl.GetCurrentVideoDriver();
    if (!driver) return;
    const std::string name = driver;
    if (name == "x11" || name == "offscreen") sdl.SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
}

std::unique_ptr<Presenter> make_window_presenter() {
    [[maybe_unused]] SystemLibraryAllocations system_libraries;
    const SdlLibrary* sdl = sdl_library();
    if (!sdl || sdl->InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
    prefer_display_surface(*sdl);
    int w = 640, h = 480;
    SDL_Rect usable;
    if (sdl->GetDisplayUsableBounds(0, &usable) == 0) largest_window(usable.w, usable.h, w, h);
    SDL_Window* window = sdl->CreateWindow(program_title().c_str(), SDL_WINDOWPOS_CENTERED,
                                           SDL_WINDOWPOS_CENTERED, w, h, SDL_WINDOW_RESIZABLE);
    if (!window) {
        sdl->QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    sdl->SetWindowMinimumSize(window, 640, 480);
    return std::make_unique<WindowPresenter>(*sdl, window);
}

}  // namespace platform
