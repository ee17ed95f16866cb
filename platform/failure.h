// Numbered failures, the trap that runs risky statements, and checked arithmetic.
// Every module of every program runs its risky statements through a Trap; the
// handler (a module's error screen, built in common/) decides what happens next.
#pragma once
#include <functional>
#include <string>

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
                if (!handler_) throw;
                code = f.code;
            }
            TrapAction action = handler_(code);
            failure_settled(action);
            if (action == TrapAction::Next) return;
        }
    }

    // Guarded assignment: computes into a temporary and stores only on success,
    // so "go on with the next statement" leaves the variable as it was.
    template <class T, class F>
    void assign(T& target, F&& compute) {
        run([&] {
            T value = static_cast<T>(compute());
            check_arithmetic();
            target = value;
        });
    }

private:
    TrapHandler handler_;
};

}  // namespace platform
