#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "support/TestSupport.h"

// Guns fire rays from inside their own car, wheels feel for the road with rays, and whole floors move with
// their parents without a body. These are the cases where a wrong answer is quiet.

namespace {

using PhysicsQueries = PhysicsTest;

}  // namespace

TEST_F(PhysicsQueries, ARaySkipsTheColliderItStartsInsideAndTriggers) {
    const Handle<SceneObject> car = Box("Car", {0, 0, 0}, {2, 2, 4});
    Body(*car);
    const Handle<SceneObject> gate = Box("Gate", {0, 0, 5}, {4, 4, 0.5f});
    gate->Get<BoxCollider>()->SetTrigger(true);
    const Handle<SceneObject> wall = Box("Wall", {0, 0, 10}, {4, 4, 1});

    const RayHit hit = Physics::RayCast({{0, 0, 0}, {0, 0, 1}});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, wall);
    EXPECT_EQ(hit.collider, wall->Get<BoxCollider>());
    EXPECT_FALSE(hit.body);
    EXPECT_TRUE(Near(hit.point, {0, 0, 9.5f}));
    EXPECT_TRUE(Near(hit.normal, {0, 0, -1}));
    EXPECT_NEAR(hit.distance, 9.5f, 1e-4f);

    const std::vector<RayHit> all = Physics::RayCastAll({{0, 0, -10}, {0, 0, 1}});
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].object, car);
    EXPECT_EQ(all[0].body, car->Get<RigidBody>());
    EXPECT_EQ(all[1].object, wall);

    // Against one collider, the same rules.
    EXPECT_FALSE(car->Get<BoxCollider>()->RayCast({{0, 0, 0}, {0, 0, 1}}));
    EXPECT_TRUE(wall->Get<BoxCollider>()->RayCast({{0, 0, 0}, {0, 0, 1}}));
}

TEST_F(PhysicsQueries, AMissAndAZeroDirectionLeaveARecordOfZeros) {
    Box("Wall", {0, 0, 10}, {4, 4, 1});
    for (const Ray& ray : {Ray({0, 0, 0}, {0, 1, 0}), Ray({0, 0, 9}, {0, 0, 0}), Ray({0, 0, 0}, {0, 0, 1})}) {
        const RayHit hit = Physics::RayCast(ray, ray.direction.z > 0 ? 5.0f : infinity);
        EXPECT_FALSE(hit);
        EXPECT_EQ(hit.point, Vector3::zero);
        EXPECT_EQ(hit.normal, Vector3::zero);
        EXPECT_EQ(hit.distance, 0.0f);
        EXPECT_FALSE(hit.object);
    }
    EXPECT_TRUE(Physics::RayCastAll({{0, 0, 9}, {0, 0, 0}}).empty());
}

TEST_F(PhysicsQueries, LayerMasksChooseWhatARaySees) {
    const Handle<SceneObject> near = Box("Near", {0, 0, 5}, {4, 4, 1});
    near->SetLayer(9);
    const Handle<SceneObject> far = Box("Far", {0, 0, 10}, {4, 4, 1});
    EXPECT_EQ(Physics::RayCast({{0, 0, 0}, {0, 0, 1}}).object, near);
    EXPECT_EQ(Physics::RayCast({{0, 0, 0}, {0, 0, 1}}, infinity, allLayers & ~MaskOf(9)).object, far);
    EXPECT_TRUE(Physics::RayCastAll({{0, 0, 0}, {0, 0, 1}}, infinity, MaskOf(3)).empty());

    // Once seen, a collider that changes its layer or becomes a trigger is seen as it now is.
    near->SetLayer(3);
    EXPECT_EQ(Physics::RayCast({{0, 0, 0}, {0, 0, 1}}, infinity, MaskOf(3)).object, near);
    EXPECT_FALSE(Physics::RayCast({{0, 0, 0}, {0, 0, 1}}, infinity, MaskOf(9)));
    near->Get<BoxCollider>()->SetTrigger(true);
    EXPECT_EQ(Physics::RayCast({{0, 0, 0}, {0, 0, 1}}).object, far);
    near->Get<BoxCollider>()->SetTrigger(false);
    EXPECT_EQ(Physics::RayCast({{0, 0, 0}, {0, 0, 1}}).object, near);
}

TEST_F(PhysicsQueries, ABodilessFloorMovesWithItsParentAndStillHasNoBody) {
    const Handle<SceneObject> platform = SceneObject::Create("Platform");
    const Handle<SceneObject> floor = Box("Floor", {0, 0, 0}, {20, 1, 20}, platform);
    RunFrames(1);

    platform->SetPosition({0, 5, 0});
    const RayHit hit = Physics::RayCast({{0, 20, 0}, {0, -1, 0}});  // the next query sees the move
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.object, floor);
    EXPECT_FALSE(hit.body);
    EXPECT_FALSE(floor->Get<BoxCollider>()->Body());
    EXPECT_NEAR(hit.point.y, 5.5f, 1e-4f);

    // A ball dropped on it comes to rest on the floor where it now is, not where it was made.
    Physics::SetGravity({0, -20, 0});
    const Handle<SceneObject> ball = Ball("Ball", {0, 8, 0}, 0.5f);
    Body(*ball);
    RunSeconds(2.0f);
    EXPECT_NEAR(ball->Position().y, 6.0f, 0.05f);

    // Turned through the parent, the floor tilts under the ray too.
    platform->SetRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR(Physics::RayCast({{0, 20, 0}, {0, -1, 0}}).point.y, 15.0f, 1e-3f);
}

TEST_F(PhysicsQueries, OverlapSphereFindsEachColliderOnceStaticOnesIncluded) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    Body(*car);
    Box("Hull", {0, 0, 0}, {2, 1, 4}, car);
    Box("Roof", {0, 1, 0}, {2, 1, 2}, car);
    Box("Kerb", {3, 0, 0}, {1, 1, 10});
    const Handle<SceneObject> zone = Box("Zone", {0, 0, 0}, {10, 10, 10});
    zone->Get<BoxCollider>()->SetTrigger(true);
    Ball("Far", {30, 0, 0}, 1.0f);

    std::vector<std::string> names;
    for (const Handle<Collider>& collider : Physics::OverlapSphere({1, 0, 0}, 2.0f))
        names.push_back(collider->Object().Name());
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"Hull", "Kerb", "Roof"}));
    // True shapes, not their boxes: the ball at (30, 0, 0) is 29 away.
    EXPECT_TRUE(Physics::OverlapSphere({30 - 1.2f, 0.9f, 0.9f}, 0.25f).empty());
}

// A quad of two triangles facing up, two units wide, as a track's road would be made.
TEST_F(PhysicsQueries, ATriangleMeshIsHitFromItsFrontOnlyAndScalesWithItsObject) {
    auto quad = MakeAsset<Mesh>();
    quad->positions = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
    quad->parts = {{0, 1, 2, 0, 2, 3}};
    quad->Changed();
    const Handle<SceneObject> road = SceneObject::Create("Road");
    road->SetPosition({0, 2, 0});
    road->SetLocalScale({3, 1, 3});
    road->Add<MeshCollider>()->SetMesh(quad);

    const RayHit fromAbove = Physics::RayCast({{2.5f, 10, 2.5f}, {0, -1, 0}});
    ASSERT_TRUE(fromAbove);
    EXPECT_NEAR(fromAbove.distance, 8.0f, 1e-4f);
    EXPECT_TRUE(Near(fromAbove.normal, {0, 1, 0}));
    EXPECT_FALSE(Physics::RayCast({{2.5f, 10, 3.5f}, {0, -1, 0}}));  // beyond the scaled edge
    EXPECT_FALSE(Physics::RayCast({{0, -5, 0}, {0, 1, 0}}));         // its back
    const RayHit slanted = Physics::RayCast({{0, 5, -3}, Vector3{0, -1, 1}});
    ASSERT_TRUE(slanted);
    EXPECT_TRUE(Near(slanted.point, {0, 2, 0}, 1e-4f));
    EXPECT_NEAR(slanted.distance, 3.0f * std::sqrt(2.0f), 1e-4f);

    // A ball dropped on it lands on the scaled quad.
    Physics::SetGravity({0, -20, 0});
    const Handle<SceneObject> ball = Ball("Ball", {2, 4, 2}, 0.5f);
    Body(*ball);
    RunSeconds(1.5f);
    EXPECT_NEAR(ball->Position().y, 2.5f, 0.05f);
}

// A mesh whose faces mostly turn away from a ray must still be walked for the few that face it: a roof over a
// floor, and a wall that leans over its floor by a hair.
TEST_F(PhysicsQueries, ARaySeesTheFewFacesOfAMeshThatTurnTowardsIt) {
    const auto place = [](std::string_view aName, std::vector<Vector3> somePositions, Vector3 aPosition) {
        auto mesh = MakeAsset<Mesh>();
        mesh->positions = std::move(somePositions);
        mesh->parts = {{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}};
        mesh->Changed();
        const Handle<SceneObject> object = SceneObject::Create(aName);
        object->SetPosition(aPosition);
        object->Add<MeshCollider>()->SetMesh(mesh);
    };
    const std::vector<Vector3> floor{{-4, 0, -4}, {-4, 0, 4}, {4, 0, 4}, {4, 0, -4}};
    std::vector<Vector3> shed = floor, leaning = floor;
    shed.insert(shed.end(), {{-1, 3, -1}, {1, 3, -1}, {1, 3, 1}, {-1, 3, 1}});
    leaning.insert(leaning.end(), {{2, 0, -1}, {2, 0, 1}, {1.99f, 2, 1}, {1.99f, 2, -1}});
    place("Shed", shed, Vector3::zero);
    place("Leaning", leaning, {20, 0, 0});

    const struct {
        const char* what;
        Vector3 origin, direction;
        float distance;  // none for a miss
        Vector3 normal;
    } rays[] = {
        {"the roof from under it", {0, 1, 0}, Vector3::up, 2.0f, Vector3::down},
        {"the floor, through the roof's back", {0, 4, 0}, Vector3::down, 4.0f, Vector3::up},
        {"open sky beside the roof", {3, 1, 0}, Vector3::up, 0.0f, {}},
        {"the leaning wall's underside", {21.9925f, 0.5f, 0}, Vector3::up, 1.0f, {-1, -0.005f, 0}},
        {"the leaning wall's back", {22.01f, 0.5f, 0}, Vector3::up, 0.0f, {}},
    };
    for (const auto& ray : rays) {
        SCOPED_TRACE(ray.what);
        const RayHit hit = Physics::RayCast({ray.origin, ray.direction}, 10.0f);
        ASSERT_EQ(static_cast<bool>(hit), ray.distance > 0.0f);
        if (!hit) continue;
        EXPECT_NEAR(hit.distance, ray.distance, 1e-3f);
        EXPECT_TRUE(Near(hit.normal, ray.normal.Normalized(), 1e-3f));
    }
}

TEST_F(PhysicsQueries, TheNextQuerySeesABodyThatWasTeleported) {
    const Handle<SceneObject> car = Box("Car", {0, 0, 0}, {2, 2, 2});
    Body(*car);
    RunFrames(1);
    car->SetPosition({0, 0, 20});
    EXPECT_EQ(Physics::RayCast({{0, 0, 10}, {0, 0, 1}}).object, car);
    EXPECT_FALSE(Physics::RayCast({{0, 0, -10}, {0, 0, 1}}, 15.0f));
}

TEST_F(PhysicsQueries, AnInactiveSubtreeLeavesTheWorldAtOnce) {
    const Handle<SceneObject> car = SceneObject::Create("Car");
    car->SetPosition({0, 0, 10});
    Body(*car)->SetVelocity({0, 5, 0});
    Box("Hull", {0, 0, 10}, {2, 2, 2}, car);
    RunFrames(1);
    car->SetActive(false);
    EXPECT_FALSE(Physics::RayCast({{0, 0, 0}, {0, 0, 1}}));
    EXPECT_TRUE(Physics::OverlapSphere(car->Position(), 1.0f).empty());
    const Vector3 parked = car->Position();
    RunFrames(5);
    EXPECT_EQ(car->Position(), parked);
    car->SetActive(true);
    EXPECT_EQ(Physics::RayCast({{0, 0, 0}, {0, 0, 1}}).object, car->Find("Hull"));
}
