#pragma once

#include <string>
#include <vector>

#include "challenges/tracks/WaypointData.h"
#include "engine/scene/Behaviour.h"
#include "vehicles/car/HoverDrive.h"
#include "vehicles/controllers/VehicleInputController.h"
#include "vehicles/records/VehicleData.h"
#include "vehicles/records/VehicleSettings.h"

// What the vehicle tests stand on: the engine with the baked content, a flat ground, a car of a baked model
// whose wheels are stepped by the real driving model, and rings of waypoints laid out as the track builder
// lays them.

// The speed of a car's body along its nose.
float ForwardSpeedOf(const SceneObject& aCar);

// Installs the engine and lays a flat ground, 4000 units square, with its top at height 0 on layer 0.
void InstallFlatGround();

// A controller whose values the test writes itself.
class TestController final : public VehicleInputController {};

// Steps one car's wheels every physics step, as the car's own behaviour does.
class TestDriver final : public Behaviour {
public:
    HoverDrive drive;
    VehicleSettings settings;
    Handle<TestController> controller;

private:
    void OnPhysicsStep() override { drive.Step(controller); }
};

// A baked model at rest on the vehicles' layer, with its proxy collider and body as the car set-up makes
// them, and the handling of `aSettings` after binding (upgrade levels 0). It stands at `aPosition`, facing
// +z, and is not yet touching the ground.
TestDriver& PlaceTestCar(const std::string& aModel, Vector3 aPosition, VehicleSettings aSettings = {});

// A closed driving line through the points, each waypoint as the track builder makes it: its `length` to
// the next, its `distanceFromStart` up to the end of its own segment, `cross` to the right.
std::vector<WaypointData> WaypointLoop(const std::vector<Vector3>& aPoints, float aWidth = 20.0f);

// `aCount` waypoints evenly round a circle in the ground plane, driven anticlockwise seen from above (the
// circle's +z point first, heading towards -x).
std::vector<WaypointData> WaypointRing(float aRadius, int aCount, float aWidth = 20.0f);

class CarScript;

// The whole game installed on the baked content and its data files, a flat ground, a ring of 36 waypoints of
// radius 60 (about 10.5 apart) as the track, and a race of three laps under way.
void InstallGameOnFlatGround();

// A vehicle of the data built as the challenges build one, at a place facing +z, or at the start of the ring.
// It is unfrozen, with input allowed. Its race progress is on at the start of the ring, and elsewhere only
// for the AI.
CarScript& SpawnCar(const std::string& aKey, Vehicles::Controller aController, Vector3 aPosition);
// The same for a record that the test has changed; its `isAI` and `isMain` are used as they stand.
CarScript& SpawnRecord(VehicleData aRecord, Vehicles::Controller aController, Vector3 aPosition,
                       Quaternion aRotation = Quaternion::identity, bool aRacing = false);
CarScript& SpawnCarOnRing(const std::string& aKey, Vehicles::Controller aController);
