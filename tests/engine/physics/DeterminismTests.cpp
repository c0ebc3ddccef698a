#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

#include "PhysicsFixture.h"
#include "engine/math/Random.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

// The same seed and inputs must give the same run: replays, daily challenges and the AI races that serve as
// tests all rest on it. Each run happens in a fresh process, as it would for a player.

namespace {

using PhysicsDeterminism = PhysicsTest;

// A heap of crates thrown onto a floor and into each other, placed from the seeded stream.
uint64_t RunPile(uint64_t aSeed) {
    Random::Seed(aSeed);
    Physics::SetGravity({0, -20, 0});
    PhysicsTest::Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
    for (int i = 0; i < 24; ++i) {
        const Vector3 place{Random::Float(-3, 3), Random::Float(1, 8), Random::Float(-3, 3)};
        const Handle<SceneObject> crate = PhysicsTest::Box(fmt::format("Crate {}", i), place, {1, 1, 1});
        crate->SetRotation(Random::Rotation());
        const Handle<RigidBody> body = crate->Add<RigidBody>();
        body->SetVelocity(Random::InsideUnitSphere() * 5.0f);
        if (i % 3 == 0) crate->Add<SphereCollider>()->SetRadius(0.7f);
    }
    RunSeconds(3.0f);
    return Scene::StateHash();
}

// The hash of a run in a child process.
uint64_t HashInChild(uint64_t aSeed) {
    int channel[2];
    if (pipe(channel) != 0) return 0;
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const uint64_t hash = RunPile(aSeed);
        const bool sent = write(channel[1], &hash, sizeof hash) == sizeof hash;
        _exit(sent ? 0 : 1);
    }
    close(channel[1]);
    uint64_t hash = 0;
    const bool received = read(channel[0], &hash, sizeof hash) == sizeof hash;
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    return received && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? hash : 0;
}

}  // namespace

TEST_F(PhysicsDeterminism, OneSeedGivesTheSameStateHashInTwoRuns) {
    const uint64_t first = HashInChild(7);
    const uint64_t second = HashInChild(7);
    ASSERT_NE(first, 0u);
    EXPECT_EQ(first, second);
    EXPECT_NE(HashInChild(8), first);  // the hash does see the state
}

TEST_F(PhysicsDeterminism, TheHashCoversNamesAndPosesOfActiveObjectsOnly) {
    const Handle<SceneObject> crate = SceneObject::Create("Crate");
    const uint64_t start = Scene::StateHash();
    crate->SetPosition({0, 1e-6f, 0});
    const uint64_t moved = Scene::StateHash();
    EXPECT_NE(moved, start);
    const Handle<SceneObject> hidden = SceneObject::Create("Hidden");
    hidden->SetActive(false);
    EXPECT_EQ(Scene::StateHash(), moved);
    crate->SetName("Box");
    EXPECT_NE(Scene::StateHash(), moved);
}
