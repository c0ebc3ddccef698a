#pragma once

#include <functional>

#include "engine/base/FunctionRef.h"

class Component;

// The one frame function. The same seed, inputs and frame times give the same run, with or without a
// window, drawing or sound.
class Frame {
public:
    // Where the engine's modules join the frame, in the order in which it reaches them.
    enum class Stage {
        Input,
        BeforePhysics,  // once, in a frame that has a physics step, before the first physics hook
        Simulate,       // in each physics step, after the physics hooks
        AfterPhysics,   // in every frame, before the frame hooks
        Animate,        // after the frame hooks, routines and delayed calls
        AfterLateHooks,
        Draw,
        End,  // after the end-of-frame routines and destruction
    };

    static void Attach(Stage aStage, std::function<void()> aWork);

    // Runs one frame that began `aRealSeconds` after the last.
    static void Run(float aRealSeconds);
};

// The boundary around a call into game code: an error is logged with the component's path and counted.
void Guarded(const Component& aComponent, FunctionRef<void()> aCall);
