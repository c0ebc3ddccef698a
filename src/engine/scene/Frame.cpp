/*
 * Runs one frame in a fixed order: scene swap, input, physics steps, frame hooks, timers, late
 * hooks, drawing and clean-up. Modules join through work attached to the stages in between.
 * Standard exceptions from stage work or a guarded call are reported to Faults, and the frame goes
 * on.
 */
#include "engine/scene/Frame.h"

#include "engine/base/Error.h"
#include "engine/scene/HookLists.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Timers.h"

namespace {

using Stage = Frame::Stage;

std::array<std::vector<std::function<void()>>, static_cast<size_t>(Stage::End) + 1> stages;

void RunStage(Stage aStage) {
    // Work runs in the order in which it was attached, and an error ends only the piece that
    // raised it.
    for (const auto& work : stages[static_cast<size_t>(aStage)]) {
        try {
            work();
        } catch (const std::exception& error) {
            Faults::Report("engine", error.what());
        }
    }
}

}  // namespace

void Frame::Attach(Stage aStage, std::function<void()> aWork) {
    stages[static_cast<size_t>(aStage)].push_back(std::move(aWork));
}

void Frame::Run(float aRealSeconds) {
    Time::BeginFrame(aRealSeconds);
    Scene::SwapIfRequested();
    RunStage(Stage::Input);
    HookLists::RunStarts();

    // The number of steps varies: a frame with three runs BeforePhysics once and Simulate three
    // times, and a frame with none runs neither.
    for (bool first = true; Time::TakePhysicsStep(); first = false) {
        if (first) RunStage(Stage::BeforePhysics);
        Time::inPhysicsStep = true;
        HookLists::RunPhysicsHooks();
        RunStage(Stage::Simulate);
        Time::inPhysicsStep = false;
    }
    RunStage(Stage::AfterPhysics);

    HookLists::RunFrameHooks();
    Timers::RunDue();
    RunStage(Stage::Animate);
    HookLists::RunLateHooks();
    RunStage(Stage::AfterLateHooks);
    RunStage(Stage::Draw);
    Timers::RunEndOfFrame();
    Scene::FinishFrame();
    RunStage(Stage::End);
}

void Guarded(const Component& aComponent, FunctionRef<void()> aCall) {
    try {
        aCall();
    } catch (const std::exception& error) {
        // The call may have destroyed the component, but its memory lasts to the end of the frame,
        // so its path can still be read.
        Faults::Report(fmt::format("{} ({})", aComponent.Object().Path(), aComponent.ClassName()),
                       error.what());
    }
}
