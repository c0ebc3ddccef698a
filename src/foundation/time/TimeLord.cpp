/*
 * Remembers the engine's time settings and updates blinkers and time manipulations in each frame.
 * Initialize creates the object that carries the component; OnCreate then records the scale,
 * physics step and longest frame, which ResetTime puts back. Manipulations are shared between the
 * list and their holders, while blinkers are listed by bare pointer and owned elsewhere.
 */
#include "foundation/TimeLord.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/Utils.h"

namespace {

constexpr std::string_view classLogName = "[TimeLord] ";

}  // namespace

void TimeLord::Initialize() {
    if (initialized) return;
    parentObject = Utils::FindOrCreate("_TimeLord");
    parentObject->Add<TimeLord>();
    initialized = true;
}

std::shared_ptr<TimeManipulation> TimeLord::Manipulate(float aTargetTime, float aDuration, EaseTypes aType) {
    auto manipulation = std::make_shared<TimeManipulation>(aTargetTime, aDuration, aType);
    RegisterTimeManipulation(manipulation);
    return manipulation;
}

void TimeLord::ResetTime() {
    Time::SetScale(sourceTimeScale);
    Time::SetPhysicsStep(sourceFixedDeltaTime);
    Time::SetMaxFrameTime(sourceMaximumDeltaTime);
    // A manipulation left in the list would be updated in the next frame and could move the time
    // away again.
    timeManipulations.clear();
}

void TimeLord::RegisterTimeManipulation(std::shared_ptr<TimeManipulation> aTimeManipulation) {
    timeManipulations.push_back(std::move(aTimeManipulation));
}

void TimeLord::DeRegisterTimeManipulation(const TimeManipulation& aTimeManipulation) {
    // Compares addresses, not contents; one that has already left the list is ignored.
    const auto found =
        std::ranges::find(timeManipulations, &aTimeManipulation, &std::shared_ptr<TimeManipulation>::get);
    if (found != timeManipulations.end()) timeManipulations.erase(found);
}

std::unique_ptr<Blinker> TimeLord::CreateBlinker(const BlinkerTemplates::Template& aBlinkerTemplate) {
    return std::make_unique<Blinker>(aBlinkerTemplate);
}

void TimeLord::RegisterBlinker(Blinker& aBlinker) {
    // The blinker must leave the list before it is destroyed, or OnFrame would follow a dangling
    // pointer.
    blinkers.push_back(&aBlinker);
}

void TimeLord::DeRegisterBlinker(const Blinker& aBlinker) {
    const auto found = std::ranges::find(blinkers, &aBlinker);
    if (found != blinkers.end()) blinkers.erase(found);
}

void TimeLord::OnCreate() {
    instance = this;
    Object().SurviveSceneLoads();
    blinkers.clear();
    timeManipulations.clear();
    sourceTimeScale = Time::Scale();
    sourceFixedDeltaTime = Time::PhysicsStep();
    sourceMaximumDeltaTime = Time::MaxFrameTime();
    Log::Info("{}Available...", classLogName);
}

// Both lists are walked from the end, so that an entry may leave its list while it is being updated.
void TimeLord::OnFrame() {
    deltaTime = Time::Delta();
    unscaledDeltaTime = Time::UnscaledDelta();
    for (size_t i = blinkers.size(); i-- > 0;) {
        // The index is tested again because an update may remove several entries: if the last of
        // three removes two, index 1 is past the end and is skipped.
        if (i < blinkers.size() && blinkers[i]->autoUpdate) blinkers[i]->Update();
    }
    for (size_t i = timeManipulations.size(); i-- > 0;) {
        if (i >= timeManipulations.size()) continue;
        const std::shared_ptr<TimeManipulation> manipulation =
            timeManipulations[i];  // lives through its update
        // Unscaled time keeps manipulations running while the scale is 0, as during Game::Pause.
        manipulation->Update(unscaledDeltaTime);
    }
}

void TimeLord::OnDestroy() {
    // Lets a later Initialize build the object again.
    initialized = false;
    instance = nullptr;
}
