#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "support/TestSupport.h"

// Small, spiky bodies thrown onto a road meet it a corner first and deep, and must come to rest on top of it.
// Like the game's thrown caltrops and mines, they ask for continuous collision.

namespace {

using PhysicsLanding = PhysicsTest;

// Four legs of thin tube from a common joint, one straight down and three splayed upwards.
Asset<Mesh> Caltrop() {
    auto mesh = MakeAsset<Mesh>();
    for (const Vector3 tip : {Vector3{0, -0.4f, 0}, Vector3{0.38f, 0.13f, 0}, Vector3{-0.19f, 0.13f, 0.33f},
                              Vector3{-0.19f, 0.13f, -0.33f}}) {
        const Vector3 along = tip.Normalized();
        const Vector3 right =
            Cross(std::abs(along.y) > 0.9f ? Vector3::forward : Vector3::up, along).Normalized();
        const Vector3 up = Cross(along, right);
        for (int i = 0; i < 5; ++i) {
            const float angle = (static_cast<float>(i) + 0.5f) * 2.0f * pi / 5.0f;
            const Vector3 rim = (right * std::sin(angle) - up * std::cos(angle)) * 0.05f;
            mesh->positions.insert(mesh->positions.end(), {rim, tip + rim});
        }
    }
    mesh->parts = {{0, 1, 2}};  // a hull is made from the points alone
    mesh->Changed();
    return mesh;
}

// A gently banked road of four-metre squares.
Asset<Mesh> Road(int aCells) {
    auto mesh = MakeAsset<Mesh>();
    for (int z = 0; z <= aCells; ++z) {
        for (int x = 0; x <= aCells; ++x)
            mesh->positions.push_back({4.0f * (x - aCells / 2.0f), 0.0f, 4.0f * (z - aCells / 2.0f)});
    }
    std::vector<uint32_t> triangles;
    for (int z = 0; z < aCells; ++z) {
        for (int x = 0; x < aCells; ++x) {
            const int corner = z * (aCells + 1) + x;
            for (const int offset : {0, aCells + 1, 1, 1, aCells + 1, aCells + 2})
                triangles.push_back(static_cast<uint32_t>(corner + offset));
        }
    }
    mesh->parts = {triangles};
    mesh->Changed();
    return mesh;
}

}  // namespace

// Each lands at about ten metres a second, as a caltrop thrown from a car does, a corner first and deep, and
// some carry their centre to the road's face before a point is found. The face's normal must still push them
// out on the side they came from, and their slanted points must outlive the step they are found in;
// otherwise some of these sink through the road and fall for ever.
TEST_F(PhysicsLanding, HullsThatLandHardOnATriangleMeshStayOnTop) {
    Physics::SetGravity({0, -25, 0});
    const Handle<SceneObject> road = SceneObject::Create("Road");
    road->SetRotation(Quaternion::Euler(3.7f, 0, 1.2f));
    road->Add<MeshCollider>()->SetMesh(Road(8));
    const Asset<Mesh> caltrop = Caltrop();

    constexpr int rows = 12;
    std::vector<Handle<SceneObject>> drops;
    std::vector<float> ground;
    for (int i = 0; i < rows * rows; ++i) {
        const Vector3 spot{-12.1f + 2.2f * static_cast<float>(i % rows), 0,
                           -12.1f + 2.2f * static_cast<float>(i / rows)};
        const RayHit below = Physics::RayCast({spot + Vector3{0, 10, 0}, Vector3::down});
        ASSERT_TRUE(below);
        ground.push_back(below.point.y);
        const Handle<SceneObject> drop = SceneObject::Create("Caltrop");
        drop->SetPosition(below.point + Vector3{0, 2.5f, 0});
        drop->SetRotation(Quaternion::Euler(37.0f * i, 71.0f * i, 13.0f * i));
        const Handle<MeshCollider> hull = drop->Add<MeshCollider>();
        hull->SetMesh(caltrop);
        hull->SetConvex(true);
        const Handle<RigidBody> body = drop->Add<RigidBody>();
        body->SetMass(20.0f);
        body->SetContinuousCollision(true);
        drops.push_back(drop);
    }
    RunSeconds(2.0f);

    int sunk = 0;
    for (size_t i = 0; i < drops.size(); ++i) sunk += drops[i]->Position().y < ground[i];
    EXPECT_EQ(sunk, 0);
}
