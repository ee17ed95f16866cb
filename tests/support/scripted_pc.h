// A machine for the tests of the trap and output routines: keys come from a
// script, every screen the program waits on is recorded, and a hook runs before
// each key is handed out (a test uses it to "change the disk" while the program
// waits). The machine is installed as the running machine while it lives. Also a
// scratch folder that is the current directory while it lives.
#pragma once
#include <stdlib.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/machine.h"
#include "platform/presenter.h"

class ScriptedPresenter : public platform::Presenter {
public:
    std::deque<platform::Key> keys;
    std::vector<std::string> screens;
    std::function<void()> before_key;

    void frame(const platform::Machine& m) override { screens.push_back(screen_text(m)); }
    void present(const platform::Machine&) override {}
    std::optional<platform::Key> read_key(const platform::Machine&, bool wait) override {
        if (!wait || keys.empty()) return std::nullopt;
        if (before_key) before_key();
        platform::Key k = keys.front();
        keys.pop_front();
        return k;
    }
    void sleep_ms(const platform::Machine&, int) override {}
    void finish(const platform::Machine&) override {}
    std::string name() const override { return "scripted"; }

    // The rows of the text screen, trailing blanks removed, one per line.
    static std::string screen_text(const platform::Machine& m) {
        std::string all;
        for (int r = 1; r <= m.text.rows(); ++r) {
            std::string row = m.text.row_text(r);
            row.erase(row.find_last_not_of(' ') + 1);
            all += row + "\n";
        }
        return all;
    }
};

class ScriptedPc {
public:
    ScriptedPc()
        : presenter_(new ScriptedPresenter),
          machine_(std::unique_ptr<platform::Presenter>(presenter_)) {
        platform::install_machine(&machine_);
    }
    ~ScriptedPc() { platform::install_machine(nullptr); }

    platform::Machine& machine() { return machine_; }
    ScriptedPresenter& presenter() { return *presenter_; }

    // Queues the keys of a text; "\n" is Enter.
    void type(const std::string& text) {
        for (char c : text)
            presenter_->keys.push_back(platform::char_key(
                c == '\n' ? platform::keycode::Enter : static_cast<unsigned char>(c)));
    }
    // The screen now.
    std::string screen() const { return ScriptedPresenter::screen_text(machine_); }
    // Every screen waited on so far, and the screen now, one after the other.
    std::string transcript() const {
        std::string all;
        for (const std::string& s : presenter_->screens) all += s + "----\n";
        return all + screen();
    }
    // Row r (from 1) of the screen now, trailing blanks removed.
    std::string row(int r) const {
        std::string s = machine_.text.row_text(r);
        s.erase(s.find_last_not_of(' ') + 1);
        return s;
    }
    // The rows of the screen now, from row 1 to the last row that is not empty.
    std::vector<std::string> rows() const {
        std::vector<std::string> r;
        for (int i = 1; i <= machine_.text.rows(); ++i) r.push_back(row(i));
        while (!r.empty() && r.back().empty()) r.pop_back();
        return r;
    }
    bool keys_left() const { return !presenter_->keys.empty(); }

private:
    ScriptedPresenter* presenter_;
    platform::Machine machine_;
};

class ScratchDir {
public:
    explicit ScratchDir(const char* prefix) : old_cwd_(std::filesystem::current_path()) {
        std::string tmpl = (std::filesystem::temp_directory_path() / prefix).string() + "-XXXXXX";
        if (!mkdtemp(tmpl.data())) throw std::runtime_error("no scratch folder");
        path_ = tmpl;
        std::filesystem::current_path(path_);
    }
    ~ScratchDir() {
        std::filesystem::current_path(old_cwd_);
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path old_cwd_;
    std::filesystem::path path_;
};
