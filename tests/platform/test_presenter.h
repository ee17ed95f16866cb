// A presenter for the platform tests: keys come from a script of terminal bytes
// (decoded like standard input) or are given one by one; frames, presents and
// pauses are counted. When the script is used up a blocking read reports the end
// of input.
#pragma once
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "platform/keys.h"
#include "platform/machine.h"
#include "platform/presenter.h"

namespace test {

class TestPresenter : public platform::Presenter {
public:
    struct Counts {
        int frames = 0, presents = 0, sleeps = 0, sleep_ms = 0, polls = 0;
        bool finished = false;
    };

    explicit TestPresenter(std::shared_ptr<Counts> counts) : counts_(std::move(counts)) {}

    // Adds terminal bytes ("abc\r", "\x1b[D") to the script.
    void type(const std::string& bytes) {
        for (unsigned char b : bytes) collect(decoder_.feed(b));
        collect(decoder_.flush());
    }
    void key(const platform::Key& k) { keys_.push_back(k); }

    void frame(const platform::Machine& m) override {
        ++counts_->frames;
        if (on_frame) on_frame(m);
    }
    // Called at each frame, to look at the machine while the program waits.
    std::function<void(const platform::Machine&)> on_frame;
    void present(const platform::Machine&) override { ++counts_->presents; }
    std::optional<platform::Key> read_key(const platform::Machine&, bool wait) override {
        if (!wait) ++counts_->polls;
        if (keys_.empty()) return std::nullopt;
        platform::Key k = keys_.front();
        keys_.pop_front();
        return k;
    }
    void sleep_ms(const platform::Machine&, int ms) override {
        ++counts_->sleeps;
        counts_->sleep_ms += ms;
    }
    void finish(const platform::Machine&) override { counts_->finished = true; }
    std::string name() const override { return "test"; }

private:
    void collect(std::optional<platform::Key> k) {
        while (k) {
            keys_.push_back(*k);
            k = decoder_.take();
        }
    }

    std::shared_ptr<Counts> counts_;
    platform::KeyDecoder decoder_;
    std::deque<platform::Key> keys_;
};

// A machine on a test presenter, installed as the running machine while it lives.
struct TestMachine {
    std::shared_ptr<TestPresenter::Counts> counts = std::make_shared<TestPresenter::Counts>();
    TestPresenter* presenter = nullptr;
    platform::Machine m;

    TestMachine() : m(make_presenter()) { platform::install_machine(&m); }
    ~TestMachine() { platform::install_machine(nullptr); }

    void type(const std::string& bytes) { presenter->type(bytes); }
    // Row r of the text screen without its trailing blanks.
    std::string row(int r) const {
        std::string s = m.text.row_text(r);
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }

private:
    std::unique_ptr<platform::Presenter> make_presenter() {
        auto p = std::make_unique<TestPresenter>(counts);
        presenter = p.get();
        return p;
    }
};

}  // namespace test
