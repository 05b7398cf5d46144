#pragma once
// A coroutine that runs as a routine (Routines::Start) or is awaited by another Task:
//
//   Task Collect(Weak<Node> pile, CancellationToken match) {
//       co_await Wait::Seconds(0.5f, match);
//       co_await FlyToWinner(pile, match);
//   }
//
// A Task does nothing until it is started or awaited, and its frame belongs to the Task object.
// Coroutines take their arguments by value and are never capturing lambdas: a reference or a
// capture would dangle once the caller's frame has moved on.
// An exception that leaves an awaited Task rethrows in the awaiting one; one that leaves the
// routine's outermost Task is logged as an error and ends the routine.

#include <coroutine>
#include <exception>
#include <utility>

namespace pk {

namespace detail {
struct RoutineState;
}

class Task {
  public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle done) noexcept {
            auto next = done.promise().continuation;
            return next ? next : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    struct promise_type {
        std::coroutine_handle<> continuation;
        std::exception_ptr error;
        detail::RoutineState* routine = nullptr;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const noexcept { return {}; }
        FinalAwaiter final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(handle_); }

    // ---- awaited by another Task
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(Handle awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        handle_.promise().routine = awaiting.promise().routine;
        return handle_;
    }
    void await_resume() const {
        if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

    // Hands the frame to a routine.
    Handle Release() { return std::exchange(handle_, {}); }

  private:
    explicit Task(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

}  // namespace pk
