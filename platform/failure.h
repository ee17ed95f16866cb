// Numbered failures, the trap that runs risky statements, and checked arithmetic.
// Every module of every program runs its risky statements through a Trap; the
// handler (a module's error screen, built in common/) decides what happens next.
#pragma once
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>

namespace platform {

// A numbered failure of the PC (53 file not found, 11 division by zero, ...).
struct Failure {
    int code;
};

// Thrown by a trap handler to abandon everything back to the program's main menu.
struct ReturnToMainMenu {};

// Thrown to end the program in order (files are closed by run_program).
struct EndProgram {
    int status = 0;
};

// Thrown by the keyboard when the input of a scripted (headless) run has ended.
struct InputEnded {};

// The PC's own text for a failure number ("Division by Zero", ...); "Unknown error" otherwise.
std::string failure_text(int code);

// Raise a failure: throws Failure{code}.
[[noreturn]] void raise_failure(int code);

// Floating-point exception checks: clear the flags, then test them after a statement.
// clear_arithmetic_flags() leaves none of the trapped flags (division by zero,
// invalid, overflow) set; check_arithmetic() raises 11 (division by zero), 5
// (invalid) or 6 (overflow) for one that is.
void clear_arithmetic_flags();
void check_arithmetic();

// A result that is not finite (an infinity, or not a number) is the failure of the
// statement that made it: 6, as the PC's overflow.
void check_finite(double value);

// The end of a guarded computation, before it stores what it computed: the
// arithmetic flags, then every result. Guarded statements compute into locals,
// call this, and only then store, so that a failure stores nothing.
template <class... V>
void check_results(const V&... values) {
    check_arithmetic();
    (check_finite(static_cast<double>(values)), ...);
}

// What a trap handler asks for after a failure.
enum class TrapAction { Retry, Next };

// A handler gets the failure number; it returns Retry or Next, or throws
// ReturnToMainMenu / EndProgram.
using TrapHandler = std::function<TrapAction(int code)>;

// Each run of a guarded statement has its own number; the file channels use it to
// take back, after a failed write, everything that statement wrote.
unsigned long guarded_statement();
void begin_guarded_statement();

// Told by a trap what its handler chose for a failure, so that a write that failed
// can be settled: when the statement is retried the write is made again whole;
// otherwise the file it went to stays marked as incomplete.
void failure_settled(TrapAction action);

// Runs the statement once as a guarded statement of its own that no handler is
// told of: true when it raised no failure, false when it raised one. The
// statement tests the arithmetic flags itself where it needs them. For work tried
// at once first and, when that fails, run again under its trap.
template <class F>
bool attempt(F&& statement) {
    begin_guarded_statement();
    bool done = true;
    try {
        statement();
    } catch (const Failure&) {
        done = false;
    }
    begin_guarded_statement();  // what follows is no part of it
    return done;
}

class Trap {
public:
    Trap() = default;
    explicit Trap(TrapHandler handler) : handler_(std::move(handler)) {}

    void install(TrapHandler handler) { handler_ = std::move(handler); }
    void remove() { handler_ = nullptr; }
    bool installed() const { return static_cast<bool>(handler_); }

    // Runs one guarded statement. A failure inside it (thrown, or left in the
    // floating-point flags) goes to the handler: Retry runs the statement again,
    // Next returns normally. Without a handler the failure propagates.
    template <class F>
    void run(F&& statement) {
        run_then(statement, [] {});
    }

    // Guarded assignment: computes into a temporary and stores only on success
    // (a number only when it is finite), so "go on with the next statement" leaves
    // the variable as it was.
    template <class T, class F>
    void assign(T& target, F&& compute) {
        run([&] {
            T value = static_cast<T>(compute());
            if constexpr (std::is_arithmetic_v<T>) check_results(value);
            else check_arithmetic();
            target = value;
        });
    }

    // A guarded statement that stores into the targets as it goes (a calculation
    // step that writes its rows of the result tables through the routines it
    // calls): their values from before the statement are kept and put back when it
    // fails, before the handler runs, so that it stores nothing: after "go on with
    // the next statement" the targets are as they were, and a retry starts from them.
    template <class F, class... T>
    void run_keeping(F&& statement, T&... targets) {
        const std::tuple<T...> before(targets...);
        run_then(statement, [&] { std::tie(targets...) = before; });
    }

private:
    // run, with on_failure called after a failure of the statement, before the
    // handler (or, without a handler, before the failure propagates).
    template <class F, class G>
    void run_then(F&& statement, G&& on_failure) {
        for (;;) {
            int code = 0;
            try {
                begin_guarded_statement();
                clear_arithmetic_flags();
                statement();
                check_arithmetic();
                begin_guarded_statement();  // what follows is no part of it
                return;
            } catch (const Failure& f) {
                on_failure();
                if (!handler_) throw;
                code = f.code;
            }
            TrapAction action = handler_(code);
            failure_settled(action);
            if (action == TrapAction::Next) return;
        }
    }

    TrapHandler handler_;
};

}  // namespace platform
