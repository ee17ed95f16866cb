// The headless presenter of scripted runs: keys are the bytes of standard input,
// and each time the program waits for a key or a line (and once at the end) the
// text screen is written to standard output as "=== screen N ===" and its rows.
// With MECH_SNAPSHOT_DIR set, a shown graphics screen is also saved as a PNG.
// A scripted run has no time of its own, so a poll takes the next key of the
// script as a wait does; once the script has ended, a poll ends the run like a
// wait (a loop that polls for a key would otherwise never end).
#include <cstdlib>
#include <deque>
#include <iostream>

#include "platform/failure.h"
#include "platform/keys.h"
#include "platform/machine.h"
#include "platform/presenter.h"

namespace platform {

namespace {

class HeadlessPresenter : public Presenter {
public:
    HeadlessPresenter(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

    // The screen goes out in one piece.
    void frame(const Machine& m) override {
        ++frames_;
        std::string screen = "=== screen " + std::to_string(frames_) + " ===\n";
        screen.reserve(screen.size() + size_t(m.text.rows()) * (TextScreen::Columns + 1));
        for (int r = 1; r <= m.text.rows(); ++r) {
            m.text.append_row_text(r, screen);
            screen += '\n';
        }
        out_.write(screen.data(), std::streamsize(screen.size()));
        out_.flush();
        write_snapshot(m);
    }

    void present(const Machine&) override {}

    std::optional<Key> read_key(const Machine&, bool wait) override {
        std::optional<Key> k = next_script_key();
        if (!k && !wait) throw InputEnded{};
        return k;
    }

    void sleep_ms(const Machine&, int) override {}

    void finish(const Machine& m) override { frame(m); }

    std::string name() const override { return "headless"; }

private:
    // The next key of standard input; nothing once it has ended.
    std::optional<Key> next_script_key() {
        if (!pending_.empty()) return pop();
        while (!ended_) {
            const int c = in_.get();
            if (c == std::char_traits<char>::eof()) {
                ended_ = true;
                collect(decoder_.flush());
            } else {
                collect(decoder_.feed(static_cast<unsigned char>(c)));
            }
            if (!pending_.empty()) return pop();
        }
        return std::nullopt;
    }

    void collect(std::optional<Key> k) {
        while (k) {
            pending_.push_back(*k);
            k = decoder_.take();
        }
    }

    Key pop() {
        Key k = pending_.front();
        pending_.pop_front();
        return k;
    }

    void write_snapshot(const Machine& m) const {
        const char* dir = std::getenv("MECH_SNAPSHOT_DIR");
        if (!dir || !*dir || !m.gfx.shown()) return;
        const std::string path = std::string(dir) + "/screen-" + std::to_string(frames_) + ".png";
        if (!m.gfx.write_png(path)) std::cerr << "cannot write " << path << std::endl;
    }

    std::istream& in_;
    std::ostream& out_;
    KeyDecoder decoder_;
    std::deque<Key> pending_;
    bool ended_ = false;
    int frames_ = 0;
};

}  // namespace

std::unique_ptr<Presenter> make_headless_presenter(std::istream& in, std::ostream& out) {
    return std::make_unique<HeadlessPresenter>(in, out);
}

std::unique_ptr<Presenter> make_headless_presenter() {
    return make_headless_presenter(std::cin, std::cout);
}

}  // namespace platform
