#include "../CombatFixture.h"
#include "combat/specials/FireTrailScript.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Game.h"

namespace {

// A wall laid along +z, a mark a unit apart.
Handle<FireTrail> Wall(int aMarks, float anIntensity = 1.0f) {
    const Handle<FireTrail> trail = SceneObject::Create("Wall")->Add<FireTrail>();
    trail->markHeight = 0.9f;
    int last = -1;
    for (int i = 0; i < aMarks; ++i)
        last = trail->AddFireTrail({0.0f, 0.0f, float(i)}, Vector3::up, anIntensity, last);
    return trail;
}

const Mesh& MeshOf(const Handle<FireTrail>& aTrail) {
    return *aTrail->Object().Get<MeshRenderer>()->mesh;
}

}  // namespace

TEST_F(CombatTest, AFireWallStandsOnItsMarksAsOneQuadBetweenEachPair) {
    const Handle<FireTrail> trail = Wall(3);
    RunFrames(1);
    const Mesh& mesh = MeshOf(trail);
    ASSERT_EQ(mesh.positions.size(), 8u);
    EXPECT_EQ(mesh.parts.at(0).size(), 12u);
    // The lower edge a little off the ground, the upper 0.9 above it.
    EXPECT_TRUE(Near(mesh.positions[0], {0.0f, 0.02f, 0.0f}));
    EXPECT_TRUE(Near(mesh.positions[3], {0.0f, 0.92f, 1.0f}));
    // Across the wall: the cross product of the way it runs and the normal.
    EXPECT_TRUE(Near(trail->Mark(1).tangent, Cross(Vector3::forward, Vector3::up)));
    EXPECT_TRUE(Near(trail->Mark(0).tangent, trail->Mark(1).tangent));
}

TEST_F(CombatTest, AFireWallKeepsOnlyTheLastFortyMarksAndFadesWithTheirIntensity) {
    const Handle<FireTrail> trail = Wall(45, 0.25f);
    RunFrames(1);
    const Mesh& mesh = MeshOf(trail);
    // A mark draws while the one before it is among the last 40 but one.
    EXPECT_EQ(mesh.positions.size(), 4u * 38u);
    EXPECT_EQ(mesh.colors.front().a, Color32::From({1, 1, 1, 0.25f}).a);
    EXPECT_EQ(trail->AddFireTrail(Vector3::zero, Vector3::up, -0.1f, 44), -1);
    EXPECT_EQ(trail->NumMarks(), 45);
}

TEST_F(CombatTest, AFireWallIsNotRebuiltWhileTheGameIsPaused) {
    const Handle<FireTrail> trail = Wall(2);
    Game::state.paused = true;
    RunFrames(2);
    Game::state.paused = false;
    EXPECT_TRUE(MeshOf(trail).positions.empty());
    RunFrames(1);
    EXPECT_EQ(MeshOf(trail).positions.size(), 4u);
}
