#pragma once

#include <functional>

// Carries results from services and worker threads back to the thread that runs the game.
class MainThread {
public:
    // Callable from any thread. The task never runs inside this call.
    static void Post(std::function<void()> aTask);

    // Runs the tasks posted so far, in order; the ones that they post wait for the next call. The frame
    // calls this once.
    static void RunPending();
};
