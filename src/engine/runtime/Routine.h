#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

/// What a routine waits for between two steps.
struct WaitFrame {};
struct WaitSeconds {
    double seconds = 0;
    bool real = false;  // real seconds ignore the time scale
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitRoutine {};  // a nested routine is running; its own wait applies
using Wait = std::variant<WaitFrame, WaitSeconds, WaitUntil, WaitRoutine>;

/// A timed routine written as a C++20 coroutine:
///
///     engine::Routine OrderRunner::Run() {
///         while (true) {
///             StartNextIfIdle();
///             co_await engine::Seconds(PollInterval);
///         }
///     }
///
/// A routine does nothing until it is stepped; `Routines::Start` runs its first step inside the call. Each step runs
/// to the next `co_await`, whose wait the runner honours before the next step. `co_await` on another routine runs
/// that one in place: its first step at once, its waits passed on to whoever steps the outer one, and the outer
/// continues in the step in which the inner one ends. A routine can also be stepped by hand (`Step`), which is how
/// a state machine runs its states' routines inside its own.
///
/// Make routines member functions: a capturing coroutine lambda dangles once its closure is gone. The awaitables
/// below are classes with constructors, not aggregates, because g++ 12 frees an aggregate temporary inside a
/// `co_await` expression twice.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        Wait wait = WaitFrame{};
        std::coroutine_handle<promise_type> child;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Destroy();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { Destroy(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }

    /// Runs one step: to the next wait, or to the end. Returns whether the routine still runs. An exception thrown
    /// by the routine leaves here, and the routine is then done.
    bool Step() {
        if (Done()) {
            return false;
        }
        Resume(_handle);
        return !Done();
    }

    /// The wait of the innermost running routine: what the next `Step` should wait for.
    const Wait& CurrentWait() const {
        Handle inner = _handle;
        while (inner.promise().child) {
            inner = inner.promise().child;
        }
        return inner.promise().wait;
    }

    /// Awaiting a routine runs it nested in the awaiting one.
    auto operator co_await() && noexcept {
        class Awaiter {
        public:
            explicit Awaiter(Handle routine) : child(routine) {}
            bool await_ready() const noexcept { return !child || child.done(); }
            bool await_suspend(Handle parent) {
                parent.promise().child = child;
                parent.promise().wait = WaitRoutine{};
                Resume(child);  // the nested routine's first step runs at once
                if (child.done()) {
                    parent.promise().child = {};
                    Rethrow(child);
                    return false;  // it finished in its first step: carry on without a wait
                }
                return true;
            }
            void await_resume() const {}

        private:
            Handle child;
        };
        return Awaiter(_handle);
    }

private:
    explicit Routine(Handle handle) : _handle(handle) {}

    void Destroy() {
        if (_handle) {
            _handle.destroy();
            _handle = {};
        }
    }

    static void Rethrow(Handle handle) {
        if (handle.promise().error) {
            std::rethrow_exception(std::exchange(handle.promise().error, {}));
        }
    }

    /// Resumes the innermost routine under `handle`; when a nested one ends, its parent continues in the same step.
    static void Resume(Handle handle) {
        Handle child = handle.promise().child;
        if (child) {
            Resume(child);
            if (!child.done()) {
                return;
            }
            handle.promise().child = {};
            if (child.promise().error) {
                // The nested routine failed: the failure ends the outer one too.
                handle.promise().error = std::exchange(child.promise().error, {});
                Rethrow(handle);
            }
        }
        handle.resume();
        Rethrow(handle);
    }

    Handle _handle;
};

namespace detail {
class WaitAwaiter {
public:
    explicit WaitAwaiter(Wait wait) : _wait(std::move(wait)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(_wait); }
    void await_resume() const noexcept {}

private:
    Wait _wait;
};
}  // namespace detail

/// Waits until the next frame.
inline detail::WaitAwaiter NextFrame() { return detail::WaitAwaiter(WaitFrame{}); }
/// Waits this many seconds of scaled game time; the first check is on the next frame.
inline detail::WaitAwaiter Seconds(double seconds) { return detail::WaitAwaiter(WaitSeconds{seconds, false}); }
/// Waits this many seconds of real time, whatever the time scale.
inline detail::WaitAwaiter RealSeconds(double seconds) { return detail::WaitAwaiter(WaitSeconds{seconds, true}); }
/// Waits until the condition holds; it is checked once a frame, from the next frame on.
inline detail::WaitAwaiter Until(std::function<bool()> condition) {
    return detail::WaitAwaiter(WaitUntil{std::move(condition)});
}

}  // namespace engine
