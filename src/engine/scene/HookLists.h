#pragma once

#include "engine/scene/Behaviour.h"

// The running behaviours, in the order in which they get each per-frame hook.
class HookLists {
public:
    static void Add(Behaviour& aBehaviour);
    static void Remove(Behaviour& aBehaviour);
    static void RemoveFrom(Behaviour& aBehaviour, int aPhase);

    static void RunStarts();

    // Each begins with the start hooks that are due.
    static void RunPhysicsHooks();
    static void RunFrameHooks();
    static void RunLateHooks();

private:
    static void Tidy(int aPhase);

    template <void (Behaviour::*Hook)()>
    static void Run(int aPhase);
};
