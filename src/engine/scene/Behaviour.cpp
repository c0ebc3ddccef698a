/*
 * Forwards a behaviour's routines and delayed calls to Timers, with itself as the owner, and its
 * place in the frame to HookLists. Component::Reconcile reaches Schedule when the running state
 * flips, and Component::Teardown reaches EndTimedWork. The base per-frame hooks detect a missing
 * override: the first call to one takes the behaviour out of that phase's list.
 */
#include "engine/scene/Behaviour.h"

#include "engine/base/Log.h"
#include "engine/scene/HookLists.h"
#include "engine/scene/Timers.h"

using Kind = Timers::Kind;

RoutineId Behaviour::StartRoutine(Routine aRoutine, std::string_view aName) {
    if (dying || !Object().IsActive()) {
        Log::Warning("[{}] A routine cannot start on the inactive {}.", ClassName(), Object().Path());
        return RoutineId::None;
    }
    // Set before the start, since the routine runs to its first wait inside that call and may
    // itself call StopAllRoutines, which does nothing without the flag.
    hasTimers = true;
    return Timers::Start(*this, std::move(aRoutine), aName);
}

void Behaviour::StopRoutine(RoutineId aRoutine) {
    Timers::Stop({.owner = this, .kind = Kind::Routine, .id = aRoutine});
}

void Behaviour::StopRoutine(std::string_view aName) {
    Timers::Stop({this, Kind::Routine, aName});
}

void Behaviour::StopAllRoutines() {
    if (hasTimers) Timers::Stop({this, Kind::Routine});
}

bool Behaviour::IsRoutineRunning(RoutineId aRoutine) const {
    return Timers::Any({.owner = this, .kind = Kind::Routine, .id = aRoutine});
}

void Behaviour::CallAfter(float aSeconds, std::string_view aName, std::function<void()> aCall) {
    // Unlike a routine, a call is also accepted on an inactive object.
    if (dying) return;
    hasTimers = true;
    Timers::Schedule(*this, aSeconds, aName, std::move(aCall));
}

void Behaviour::CancelCalls(std::string_view aName) {
    Timers::Stop({this, Kind::Call, aName});
}

void Behaviour::CancelAllCalls() {
    if (hasTimers) Timers::Stop({this, Kind::Call});
}

bool Behaviour::IsCallPending(std::string_view aName) const {
    return Timers::Any({this, Kind::Call, aName});
}

void Behaviour::OnPhysicsStep() {
    // The flag outlasts the removal, so HookLists::Add skips this phase when the behaviour is
    // enabled again.
    hookless[physicsPhase] = true;
    HookLists::RemoveFrom(*this, physicsPhase);
}

void Behaviour::OnFrame() {
    hookless[framePhase] = true;
    HookLists::RemoveFrom(*this, framePhase);
}

void Behaviour::OnLateFrame() {
    hookless[latePhase] = true;
    HookLists::RemoveFrom(*this, latePhase);
}

void Behaviour::Schedule(bool aRunning) {
    aRunning ? HookLists::Add(*this) : HookLists::Remove(*this);
}

void Behaviour::EndTimedWork(bool aDestroyed) {
    StopAllRoutines();
    // Pending calls survive when only the routines are to end; Teardown passes true and ends both.
    if (aDestroyed) CancelAllCalls();
}
