#pragma once

#include <coroutine>
#include <exception>
#include <utility>

// A timed sequence that reads top to bottom. Behaviour::StartRoutine runs one.
//
//     Routine Door::OpenAndClose() {
//         Open();
//         co_await Seconds(2.0f);
//         co_await Close();  // another routine; waiting for one costs at least a frame
//     }
//
// A routine outlives the call that made it, so it takes its parameters by value, holds handles rather than
// pointers across a wait, and is never a lambda with captures.
class [[nodiscard]] Routine {
public:
    struct Wait {
        enum class Until { NextFrame, EndOfFrame, GameTime, RealTime, NestedDone };
        Until until = Until::NextFrame;
        float seconds = 0.0f;
    };

    struct promise_type;
    using Coroutine = std::coroutine_handle<promise_type>;

    struct promise_type {
        Wait wait;
        Coroutine nested;  // owned here while it is waited for
        std::exception_ptr error;

        ~promise_type() {
            if (nested) nested.destroy();
        }
        Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(Wait aWait) {
            wait = aWait;
            return {};
        }
        std::suspend_always await_transform(Routine&& aNested) {
            wait = {Wait::Until::NestedDone};
            nested = aNested.Release();
            return {};
        }
    };

    Routine(Routine&& anOther) noexcept : coroutine(anOther.Release()) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine() {
        if (coroutine) coroutine.destroy();
    }

    Coroutine Release() { return std::exchange(coroutine, nullptr); }

private:
    explicit Routine(Coroutine aCoroutine) : coroutine(aCoroutine) {}

    Coroutine coroutine;
};

// A timed wait ends on the first later frame at or after its time.
inline Routine::Wait Seconds(float aGameSeconds) {
    return {Routine::Wait::Until::GameTime, aGameSeconds};
}
inline Routine::Wait RealSeconds(float aRealSeconds) {
    return {Routine::Wait::Until::RealTime, aRealSeconds};
}
inline Routine::Wait NextFrame() {
    return {Routine::Wait::Until::NextFrame};
}

// After this frame was drawn.
inline Routine::Wait EndOfFrame() {
    return {Routine::Wait::Until::EndOfFrame};
}

// Names one started routine. The default names none.
enum class RoutineId : unsigned long long { None };
