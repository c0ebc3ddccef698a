#pragma once

#include <array>
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

// Behaviours get their hooks in rising order of these, and within one order as they were enabled.
struct HookOrder {
    static constexpr int pointers = -400;  // the interface's event system
    static constexpr int inputFlags = -300;
    static constexpr int touchPad = -200;
    static constexpr int controllers = -100;
    static constexpr int vehicles = -50;
    static constexpr int normal = 0;
    static constexpr int cameras = 100;
    static constexpr int afterCameras = 200;
};

// A component that takes part in the frame. A hook that a class does not override costs nothing. Contacts
// and triggers come through ContactListener and TriggerListener in the physics module.
class Behaviour : public Component {
public:
    // Runs the routine to its first wait inside this call. It goes on while this is disabled, and ends for
    // good when the object is deactivated; on an inactive object it does not start. `aName` is a literal.
    RoutineId StartRoutine(Routine aRoutine, std::string_view aName = {});

    // A routine that stops itself runs on to its next wait.
    void StopRoutine(RoutineId aRoutine);
    void StopRoutine(std::string_view aName);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineId aRoutine) const;

    // Calls after that much game time, unless cancelled or this is destroyed. `aName` is a literal.
    void CallAfter(float aSeconds, std::string_view aName, std::function<void()> aCall);
    void CancelCalls(std::string_view aName);
    void CancelAllCalls();
    bool IsCallPending(std::string_view aName) const;

protected:
    virtual int Order() const { return HookOrder::normal; }

    // Once, before the first of the per-frame hooks.
    virtual void OnStart() {}

    virtual void OnFocusChanged(bool /*aFocused*/) {}
    virtual void OnBackgroundChanged(bool /*anInBackground*/) {}
    virtual void OnQuit() {}

private:
    friend class HookLists;
    friend class Scene;
    friend class Timers;

    // These are private so that an override cannot call them: reaching one tells the frame loop that the
    // class has no such hook.
    virtual void OnPhysicsStep();
    virtual void OnFrame();
    virtual void OnLateFrame();

    void Schedule(bool aRunning) final;
    void EndTimedWork(bool aDestroyed) final;

    enum Phase { physicsPhase, framePhase, latePhase, phaseCount };
    static constexpr int unlisted = -1;
    std::array<int, phaseCount> places{unlisted, unlisted, unlisted};  // in the hook lists
    std::array<bool, phaseCount> hookless{};
    bool started = false;
    bool hasTimers = false;
};
