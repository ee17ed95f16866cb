// A presenter that shows nothing and is never asked for a key: the in-process
// benchmarks of the engine analyser's and the cam designer's calculations run
// their programs' code on a machine that has it.
#pragma once
#include <optional>
#include <string>

#include "platform/machine.h"
#include "platform/presenter.h"

namespace bench {

class SilentPresenter : public platform::Presenter {
public:
    void frame(const platform::Machine&) override {}
    void present(const platform::Machine&) override {}
    std::optional<platform::Key> read_key(const platform::Machine&, bool) override {
        return std::nullopt;
    }
    void sleep_ms(const platform::Machine&, int) override {}
    void finish(const platform::Machine&) override {}
    std::string name() const override { return "silent"; }
};

}  // namespace bench
