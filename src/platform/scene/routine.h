#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace zorvers {

/// What a routine can `co_await`, besides another routine.
struct Wait {
    enum class Kind { Seconds, RealSeconds, NextFrame, FixedStep, EndOfFrame };
    Kind kind = Kind::NextFrame;
    float seconds = 0;
};

inline Wait Seconds(float seconds) { return {Wait::Kind::Seconds, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::Kind::RealSeconds, seconds}; }
inline Wait NextFrame() { return {Wait::Kind::NextFrame}; }
inline Wait FixedStep() { return {Wait::Kind::FixedStep}; }
/// After drawing.
inline Wait EndOfFrame() { return {Wait::Kind::EndOfFrame}; }

/// A sequence spread over frames; see Component::StartRoutine. Write it as a member function that takes its
/// parameters by value, never as a capturing lambda, and wait for a condition with
/// `while (!ready) co_await NextFrame();`.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait;
        std::unique_ptr<Routine> inner;
        std::exception_ptr error;

        Routine get_return_object() { return Routine{std::coroutine_handle<promise_type>::from_promise(*this)}; }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
        std::suspend_always await_transform(Wait next) {
            wait = next;
            return {};
        }
        std::suspend_always await_transform(Routine&& routine) {
            inner = std::make_unique<Routine>(std::move(routine));
            return {};
        }
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    ~Routine() {
        if (handle) handle.destroy();
    }

    /// Runs up to the next wait, which it stores. False once the routine has finished.
    bool Resume(Wait& wait);

private:
    explicit Routine(std::coroutine_handle<promise_type> handle) : handle(handle) {}

    std::coroutine_handle<promise_type> handle;
};

/// Names a started routine; 0 names none.
using RoutineId = std::uint64_t;

}  // namespace zorvers
