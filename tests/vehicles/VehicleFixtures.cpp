/*
 * Builds the ground, tracks and cars that the vehicle tests drive. There are two levels: a bare
 * engine with a hand-assembled car whose drive is stepped alone, and the whole game, where cars
 * come from the vehicle data. The spawning helpers all end in `SpawnRecord`. Track, challenge and
 * data live in shared globals, so an install function has to run before a car is placed or
 * spawned.
 */
#include "VehicleFixtures.h"

#include <cmath>
#include <numbers>

#include "app/Wiring.h"
#include "challenges/Challenges.h"
#include "challenges/tracks/Tracks.h"
#include "engine/base/Files.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Resources.h"
#include "foundation/Data.h"
#include "foundation/data/TextLoader.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"

namespace {

CarScript& SpawnCarAt(const std::string& aKey, Vehicles::Controller aController, Vector3 aPosition,
                      Quaternion aRotation, bool aRacing) {
    // A copy, so the flags set below stay out of the loaded vehicle data and the next spawn of the
    // same key starts clean.
    VehicleData record = Vehicles::Get(aKey);
    record.isAI = aController == Vehicles::Controller::AI;
    record.isMain = aController == Vehicles::Controller::User;
    return SpawnRecord(std::move(record), aController, aPosition, aRotation, aRacing);
}

}  // namespace

CarScript& SpawnRecord(VehicleData aRecord, Vehicles::Controller aController, Vector3 aPosition,
                       Quaternion aRotation, bool aRacing) {
    SpawnData spawn;
    spawn.position = aPosition;
    spawn.rotation = aRotation;
    const Handle<VehicleScript> vehicle =
        Vehicles::Create(Challenges::currentChallengeData, std::move(aRecord), aController, spawn, false);
    Vehicles::Freeze(false, vehicle);
    Vehicles::AllowInput(true, vehicle);
    Vehicles::EnableRace(aRacing, vehicle);
    // The record must be one that builds a `CarScript`, as the result is handed out as a reference
    // to it.
    return *vehicle.As<CarScript>();
}

float ForwardSpeedOf(const SceneObject& aCar) {
    // Signed: a car backing at 23.71 reads -23.71, and sliding sideways adds nothing.
    return Dot(aCar.Get<RigidBody>()->Velocity(), aCar.Forward());
}

void InstallFlatGround() {
    Engine::Install(ContentFolder());
    const Handle<SceneObject> ground = SceneObject::Create("Ground");
    // One unit thick and centred at -0.5, which puts the top face at height 0.
    ground->Add<BoxCollider>()->SetBox({0.0f, -0.5f, 0.0f}, {4000.0f, 1.0f, 4000.0f});
}

TestDriver& PlaceTestCar(const std::string& aModel, Vector3 aPosition, VehicleSettings aSettings) {
    const Handle<SceneObject> car = Resources::LoadObject("Prefabs/Vehicles/Cars/" + aModel + "_Prefab")
                                        ->Instantiate(aPosition, Quaternion::identity);
    // The layer is set object by object, so the walk has to reach the switched-off children as
    // well.
    car->Walk(SceneObject::Search::IncludeInactive,
              [](SceneObject& anObject) { anObject.SetLayer(Layers::Vehicles); });
    const Handle<MeshCollider> collider = car->Add<MeshCollider>();
    collider->SetConvex(true);
    collider->SetMesh(Resources::Load<Mesh>("3D/Cars/" + aModel + "#" + aModel + "Proxy"));
    const Handle<RigidBody> body = car->Add<RigidBody>();
    // The upgrade levels are applied before the mass is read and before the driver takes its copy,
    // so body and drive work from the same finished values.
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
    // The drive gets the driver's own settings, which last as long as the component; the parameter
    // is gone when this function returns.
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
        // The index wraps, so the last waypoint leads back to the first. The points must not
        // repeat the first at the end, or the closing segment would have no length and no
        // direction.
        const Vector3 toNext = aPoints[(i + 1) % aPoints.size()] - waypoint.position;
        waypoint.length = toNext.Length();
        waypoint.direction = toNext.Normalized();
        // Up x forward points right: heading +z gives +x.
        waypoint.cross = Cross(Vector3::up, waypoint.direction);
        waypoint.width = aWidth;
        waypoint.halfWidth = aWidth * 0.5f;
        // Added before it is stored: segments of 10 give 10, 20, 30, and the last waypoint holds
        // the length of the whole loop.
        covered += waypoint.length;
        waypoint.distanceFromStart = covered;
        // Left end first, then right; a width of 20 puts them 10 to either side.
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
        // The minus on x sets the driving direction: with 36 waypoints, number 0 lies at +z and
        // number 9, a quarter round, at -x.
        points.push_back({-aRadius * std::sin(angle), 0.0f, aRadius * std::cos(angle)});
    }
    return WaypointLoop(points, aWidth);
}

void InstallGameOnFlatGround() {
    InstallGame(ContentFolder());
    // The vehicle file and the shared sections that vehicles read, without the store's check that every
    // section of the game is present: that is the store's own business.
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/VehicleData.txt"), Data::vehicles);
    TextLoader::LoadText(ReadFile(ContentFolder() / "Data/SharedData.txt"), Data::shared);
    const Handle<SceneObject> ground = SceneObject::Create("Ground");
    ground->Add<BoxCollider>()->SetBox({0.0f, -0.5f, 0.0f}, {4000.0f, 1.0f, 4000.0f});
    Tracks::currentTrackData.waypoints = WaypointRing(60.0f, 36);
    ChallengeData& challenge = Challenges::currentChallengeData;
    challenge.index = 1;
    challenge.challengeType = Challenges::Types::Battle;
    challenge.challengeState = Challenges::States::Active;
    challenge.laps = 3;
    // Factors of 1 leave the opponents' speed and health unscaled.
    challenge.aiSpeedMultiplier = challenge.aiHealthMultiplier = 1.0f;
    Vehicles::Initialize();
}

CarScript& SpawnCar(const std::string& aKey, Vehicles::Controller aController, Vector3 aPosition) {
    // Off the driving line the race progress counts the plane of every waypoint that the car stands in
    // front of (at the ring's centre, all of them) as crossed, and a parked car would finish its race. Only
    // the AI, which steers along the line, needs its progress there.
    return SpawnCarAt(aKey, aController, aPosition, Quaternion::identity,
                      aController == Vehicles::Controller::AI);
}

CarScript& SpawnCarOnRing(const std::string& aKey, Vehicles::Controller aController) {
    // Half a segment behind the line, facing along the ring.
    const WaypointData& last = Tracks::currentTrackData.waypoints.back();
    // The last segment runs to the first waypoint, so the car starts about 5.2 short of it on the
    // 36-point ring and crosses the line soon after setting off.
    return SpawnCarAt(aKey, aController, last.position + last.direction * (last.length * 0.5f),
                      Quaternion::Look(last.direction), true);
}
