#include "VehicleFixtures.h"

#include <cmath>
#include <numbers>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "support/TestSupport.h"

void InstallFlatGround() {
    Engine::Install(ContentFolder());
    const Handle<SceneObject> ground = SceneObject::Create("Ground");
    ground->Add<BoxCollider>()->SetBox({0.0f, -0.5f, 0.0f}, {4000.0f, 1.0f, 4000.0f});
}

TestDriver& PlaceTestCar(const std::string& aModel, Vector3 aPosition, VehicleSettings aSettings) {
    const Handle<SceneObject> car = Resources::LoadObject("Prefabs/Vehicles/Cars/" + aModel + "_Prefab")
                                        ->Instantiate(aPosition, Quaternion::identity);
    car->Walk(SceneObject::Search::IncludeInactive,
              [](SceneObject& anObject) { anObject.SetLayer(Layers::Vehicles); });
    const Handle<MeshCollider> collider = car->Add<MeshCollider>();
    collider->SetConvex(true);
    collider->SetMesh(Resources::Load<Mesh>("3D/Cars/" + aModel + "#" + aModel + "Proxy"));
    const Handle<RigidBody> body = car->Add<RigidBody>();
    aSettings.Initialize();
    aSettings.ApplyEngine(0);
    aSettings.ApplyHandling(0, aSettings.multiplier);
    body->SetMass(aSettings.mass);
    body->angularDrag = 1.3f;
    body->maxAngularVelocity = infinity;
    body->interpolate = true;

    TestDriver& driver = *car->Add<TestDriver>();
    driver.settings = aSettings;
    driver.controller = car->Add<TestController>();
    driver.drive.Setup(*car, *body, driver.settings, aModel, aSettings.noWheels, false);
    return driver;
}

std::vector<WaypointData> WaypointLoop(const std::vector<Vector3>& aPoints, float aWidth) {
    std::vector<WaypointData> loop(aPoints.size());
    float covered = 0.0f;
    for (size_t i = 0; i < aPoints.size(); ++i) {
        WaypointData& waypoint = loop[i];
        waypoint.number = static_cast<int>(i) + 1;
        waypoint.position = aPoints[i];
        const Vector3 toNext = aPoints[(i + 1) % aPoints.size()] - waypoint.position;
        waypoint.length = toNext.Length();
        waypoint.direction = toNext.Normalized();
        waypoint.cross = Cross(Vector3::up, waypoint.direction);
        waypoint.width = aWidth;
        waypoint.halfWidth = aWidth * 0.5f;
        covered += waypoint.length;
        waypoint.distanceFromStart = covered;
        waypoint.line = {waypoint.position - waypoint.cross * waypoint.halfWidth,
                         waypoint.position + waypoint.cross * waypoint.halfWidth};
    }
    return loop;
}

std::vector<WaypointData> WaypointRing(float aRadius, int aCount, float aWidth) {
    std::vector<Vector3> points;
    for (int i = 0; i < aCount; ++i) {
        const float angle =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(aCount);
        points.push_back({-aRadius * std::sin(angle), 0.0f, aRadius * std::cos(angle)});
    }
    return WaypointLoop(points, aWidth);
}
