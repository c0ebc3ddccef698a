// What the frame costs for many objects: 2,000 behaviours with a frame hook should take well under 50 µs,
// objects whose components have no hooks and objects that are switched off should add nothing, and a frame
// that changes nothing should not allocate. Each case reports its allocations per frame.

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsModule.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Frame.h"
#include "engine/scene/Scene.h"

// The counting operators below pair malloc with free themselves, which g++ mistakes for a mismatch once it
// inlines them.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace {

std::atomic<long> allocations{0};

constexpr float frameTime = 1.0f / 60.0f;

class Spinner final : public Behaviour {
public:
    float angle = 0.0f;

private:
    void OnFrame() override { angle += 90.0f * Time::Delta(); }
};

// Counts frames in a routine, and waits a second on another, as count-downs and blinkers do.
class Counter final : public Behaviour {
public:
    int ticks = 0;

    Routine Tick() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Routine Blink() {
        for (;;) co_await Seconds(1.0f);
    }

private:
    void OnCreate() override {
        StartRoutine(Tick());
        StartRoutine(Blink());
    }
};

// Has hooks of no kind, as most components do: the frame drops it after one look.
class Marker final : public Behaviour {};

void Populate(int aHooked, int anIdle, int anInactive) {
    for (int i = 0; i < aHooked; ++i) SceneObject::Create("Spinner")->Add<Spinner>();
    for (int i = 0; i < anIdle; ++i) SceneObject::Create("Prop")->Add<Marker>();
    const Handle<SceneObject> pool = SceneObject::Create("Pool");
    pool->SetActive(false);
    for (int i = 0; i < anInactive; ++i) SceneObject::Create("Pooled", pool)->Add<Spinner>();
}

// Balls rolling on a floor and knocking into each other, so that contacts begin, stay and end every frame.
void PopulatePhysics(int aBalls) {
    if (aBalls == 0) return;
    static const bool installed = (InstallPhysics(), true);
    (void)installed;
    Physics::SetGravity({0, -20, 0});
    const Handle<SceneObject> floor = SceneObject::Create("Floor");
    floor->SetPosition({0, -0.5f, 0});
    floor->Add<BoxCollider>()->SetBox({}, {200, 1, 200});
    for (int i = 0; i < aBalls; ++i) {
        const Handle<SceneObject> ball = SceneObject::Create("Ball");
        ball->SetPosition({static_cast<float>(i % 10) * 3.0f, 0.5f, static_cast<float>(i / 10) * 3.0f});
        ball->Add<SphereCollider>()->SetRadius(0.5f);
        const Handle<RigidBody> body = ball->Add<RigidBody>();
        body->SetVelocity({static_cast<float>(i % 3) - 1.0f, 0, static_cast<float>(i % 5) - 2.0f});
        body->drag = 0.0f;
        body->angularDrag = 0.0f;
    }
}

void RunFrames(benchmark::State& aState, int aHooked, int anIdle, int anInactive, int aBalls = 0,
               int aCounters = 0) {
    const long building = allocations.load();
    Populate(aHooked, anIdle, anInactive);
    for (int i = 0; i < aCounters; ++i) SceneObject::Create("Counter")->Add<Counter>();
    PopulatePhysics(aBalls);
    aState.counters["allocations to build"] = static_cast<double>(allocations.load() - building);
    for (int i = 0; i < 10; ++i) Frame::Run(frameTime);  // starts, list tidying and first growth

    const long before = allocations.load();
    for (auto _ : aState) Frame::Run(frameTime);
    aState.counters["allocations/frame"] =
        benchmark::Counter(static_cast<double>(allocations.load() - before) / aState.iterations());
    aState.counters["objects"] = Scene::ObjectCount();

    Scene::Clear();
    Frame::Run(frameTime);
}

void EmptyScene(benchmark::State& aState) {
    RunFrames(aState, 0, 0, 0);
}

void FrameHooks(benchmark::State& aState) {
    RunFrames(aState, static_cast<int>(aState.range(0)), 0, 0);
}

void IdleObjects(benchmark::State& aState) {
    RunFrames(aState, 0, static_cast<int>(aState.range(0)), 0);
}

void InactiveObjects(benchmark::State& aState) {
    RunFrames(aState, 0, 0, static_cast<int>(aState.range(0)));
}

void FrameHooksAmongIdleAndInactive(benchmark::State& aState) {
    RunFrames(aState, 2000, static_cast<int>(aState.range(0)), static_cast<int>(aState.range(0)));
}

void Routines(benchmark::State& aState) {
    RunFrames(aState, 0, 0, 0, 0, static_cast<int>(aState.range(0)));
}

void RollingBalls(benchmark::State& aState) {
    RunFrames(aState, 0, 0, 0, static_cast<int>(aState.range(0)));
}

}  // namespace

BENCHMARK(EmptyScene)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameHooks)->Arg(2000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(IdleObjects)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(InactiveObjects)->Arg(20000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameHooksAmongIdleAndInactive)->Arg(20000)->Unit(benchmark::kMicrosecond);

BENCHMARK(Routines)->Arg(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(RollingBalls)->Arg(100)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();

// Every allocation in the program passes here, so that a steady frame can be seen to make none.
void* operator new(std::size_t aSize) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(aSize ? aSize : 1)) return memory;
    throw std::bad_alloc();
}

void* operator new[](std::size_t aSize) {
    return operator new(aSize);
}

void operator delete(void* aMemory) noexcept {
    std::free(aMemory);
}

void operator delete[](void* aMemory) noexcept {
    std::free(aMemory);
}

void operator delete(void* aMemory, std::size_t) noexcept {
    std::free(aMemory);
}

void operator delete[](void* aMemory, std::size_t) noexcept {
    std::free(aMemory);
}
