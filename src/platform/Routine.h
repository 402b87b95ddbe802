#pragma once
// Timed routines: coroutines that read like numbered steps.
//
//   engine::Routine Customer::walkIn() {
//       co_await engine::wait(3);            // scaled game time: freezes at time scale 0
//       co_await engine::waitRealtime(0.5);  // real time: keeps running under a paused game
//       co_await engine::nextFrame();
//       co_await otherRoutine();             // runs to its end, then this one goes on
//   }
//
// A routine is started by a Behaviour (startRoutine) and belongs to it: it stops when the behaviour's
// object is destroyed or hidden, or by its handle. Its first step runs at once, inside startRoutine.
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "platform/Coro.h"

namespace engine {

struct RoutineTask;

class Routine {
public:
    struct promise_type {
        coro::coroutine_handle<> continuation;
        Routine get_return_object() { return Routine(coro::coroutine_handle<promise_type>::from_promise(*this)); }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            coro::coroutine_handle<> await_suspend(coro::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };

    Routine() = default;
    explicit Routine(coro::coroutine_handle<promise_type> h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            reset();
            handle_ = std::exchange(o.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    bool valid() const { return bool(handle_); }
    coro::coroutine_handle<promise_type> handle() const { return handle_; }

    // Awaiting a routine runs it as a sub-step of the awaiting one.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    coro::coroutine_handle<> await_suspend(coro::coroutine_handle<> awaiting) noexcept {
        handle_.promise().continuation = awaiting;
        return handle_;
    }
    void await_resume() const noexcept {}

private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    coro::coroutine_handle<promise_type> handle_;
};

// What a routine waits for.
struct WaitSeconds {
    double seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitNextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(coro::coroutine_handle<> h) const noexcept;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(coro::coroutine_handle<> h) const;
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(double seconds) { return {seconds, false}; }
inline WaitSeconds waitRealtime(double seconds) { return {seconds, true}; }
inline WaitNextFrame nextFrame() { return {}; }
inline WaitUntil waitUntil(std::function<bool()> condition) { return {std::move(condition)}; }

// Identifies a started routine so it can be stopped; 0 is "none".
using RoutineId = uint64_t;

} // namespace engine
