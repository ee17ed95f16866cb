// A calculation step of a linkage program as one guarded statement that keeps
// the result tables only where it needs to. A solved step computes its whole
// row and checks it before it stores anything, so its stores cannot fail; only
// the report of a position where the links cannot connect writes as it goes,
// and that path keeps the targets first. A failure puts the kept targets back,
// as Trap::run_keeping does, without copying the tables at every step. Called
// by the four-bar, dynamics and six-bar solvers for each step.
#pragma once
#include <optional>
#include <tuple>

#include "platform/failure.h"

namespace mech {

// The targets of one run of the statement, and their values from the moment
// keep() was called.
template <class... T>
class StepKeeping {
public:
    explicit StepKeeping(T&... targets) : targets_(targets...) {}
    // Called before the first store of a path that writes as it goes.
    void keep() {
        if (!before_) before_.emplace(targets_);
    }
    void put_back() {
        if (before_) targets_ = *before_;
    }
    bool kept() const { return before_.has_value(); }

private:
    std::tuple<T&...> targets_;
    std::optional<std::tuple<T...>> before_;
};

// Runs statement(keeping) through the trap. A failure inside it, or left in the
// floating-point flags at its end, first puts back what keeping.keep() kept. (A
// statement that kept nothing stores only after its own last check, so the
// trap's check at its end finds nothing to put back.)
template <class F, class... T>
void run_step_keeping(platform::Trap& trap, F&& statement, T&... targets) {
    trap.run([&] {
        StepKeeping<T...> keeping(targets...);
        try {
            statement(keeping);
            if (keeping.kept()) platform::check_arithmetic();
        } catch (const platform::Failure&) {
            keeping.put_back();
            throw;
        }
    });
}

}  // namespace mech
