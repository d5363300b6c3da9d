#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "engine/core/BlockPool.h"

namespace velo {

struct RoutineTask;

/// A timed flow, written as a coroutine and run by `Component::StartRoutine`. It can wait for:
///
///     co_await NextFrame();    co_await Seconds(1.5f);    co_await RealSeconds(0.3f);
///     co_await NextStep();     co_await EndOfFrame();
///     co_await SlideHelper();             // another Routine, which runs as a part of this one
///     co_await fader->FadeToBlack(1);     // a RoutineHandle: a routine that was started on its own
///
/// Take its parameters by value (`Ref`, `std::string`): references would dangle after the first wait. For the same
/// reason a lambda with captures must not be a routine.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct promise_type {
        struct ReturnToCaller {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(Frame frame) noexcept { return frame.promise().caller; }
            void await_resume() noexcept {}
        };

        // Close calls, score pops and the like start short routines all through a run: their frames are pooled.
        static void* operator new(std::size_t bytes) { return BlockPool::Take(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { BlockPool::GiveBack(frame, bytes); }

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        ReturnToCaller final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }

        RoutineTask* task = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr failure;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : frame_(std::exchange(other.frame_, nullptr)) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(frame_, other.frame_);
        return *this;
    }
    ~Routine() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return !frame_; }
    Frame await_suspend(Frame caller) {
        frame_.promise().task = caller.promise().task;
        frame_.promise().caller = caller;
        return frame_;
    }
    void await_resume() const {
        if (frame_ && frame_.promise().failure) std::rethrow_exception(frame_.promise().failure);
    }

private:
    friend class Scheduler;
    explicit Routine(Frame frame) : frame_(frame) {}

    Frame frame_;
};

/// A routine that was started. Awaiting it waits until it has ended or was stopped; an empty one has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineTask> task) : task_(std::move(task)) {}

    bool Running() const;
    void Stop() const;

    bool await_ready() const { return !Running(); }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}

private:
    std::shared_ptr<RoutineTask> task_;
};

struct Wait {
    enum class For { ScaledTime, RealTime, Step, EndOfFrame, OtherRoutine };

    For what;
    float seconds;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame waiter) const;
    void await_resume() const {}
};

/// Scaled time. However short, it lasts until the next frame at least.
inline Wait Seconds(float seconds) { return {Wait::For::ScaledTime, seconds}; }
inline Wait RealSeconds(float seconds) { return {Wait::For::RealTime, seconds}; }
inline Wait NextFrame() { return Seconds(0); }
/// Until the contacts of a fixed step have been delivered.
inline Wait NextStep() { return {Wait::For::Step, 0}; }
/// Until the frame has been drawn.
inline Wait EndOfFrame() { return {Wait::For::EndOfFrame, 0}; }

}  // namespace velo
