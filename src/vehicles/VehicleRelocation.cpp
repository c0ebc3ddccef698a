// Putting a vehicle somewhere else: back at its start, on its roof, upright where it is, at or beside the
// driving line, or at a named dummy.
#include <cmath>

#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "vehicles/CarScript.h"

namespace {
constexpr LayerMask probeLayers = 1;  // layer 0 alone
constexpr float probeLength = 100.0f;
constexpr float lookDistance = 100.0f;

RayHit ProbeBelow(Vector3 aPoint, float aRaise) {
    return Physics::RayCast(Ray(aPoint + Vector3::up * aRaise, Vector3::down), probeLength, probeLayers);
}

// Facing the way it faced, but level.
Vector3 LevelForward(Vector3 aForward) {
    return (aForward * lookDistance).WithY(0.0f);
}
}  // namespace

void CarScript::Stop() {
    if (!rigidBody) return;
    rigidBody->SetVelocity(Vector3::zero);
    rigidBody->SetAngularVelocity(Vector3::zero);
}

void CarScript::Relocate() {
    if (data.health <= 0.0f) return;
    // Without a race the record's point beside the line is stale, or the world's origin.
    Relocate(race.enabled ? RelocateTypes::WaypointOffset : RelocateTypes::InPlace);
}

void CarScript::Relocate(RelocateTypes aRelocateType, std::string_view aDummyString) {
    Stop();
    SceneObject& car = Object();
    const Vector3 probeFrom = vehicle ? vehicle->Position() : car.Position();
    const RayHit ground = ProbeBelow(probeFrom, 1.0f);
    const Vector3 n = ground ? ground.normal : Vector3::up;

    Placement placement{car.Position(), car.Rotation()};
    const Vector3 forward = car.Forward();
    const WaypointData& waypoint = race.waypointData;
    switch (aRelocateType) {
        case RelocateTypes::StartPosition: placement = {spawnData.position, spawnData.rotation}; break;
        case RelocateTypes::OnTop:
            placement.rotation = Quaternion::Look(LevelForward(forward), Vector3::down);
            placement.position += Vector3::up * settings.height;
            break;
        case RelocateTypes::InPlace:
            placement.rotation = Quaternion::Look(LevelForward(forward), n);
            if (ground) placement.position = ground.point;
            break;
        case RelocateTypes::Waypoint:
            placement = {waypoint.position, Quaternion::Look(waypoint.direction, n)};
            break;
        case RelocateTypes::InPlaceWaypoint:
            placement.rotation = Quaternion::Look(waypoint.direction, n);
            if (ground) placement.position = ground.point;
            break;
        case RelocateTypes::WaypointOffset:
            placement = PlacementBesideLine(n, static_cast<bool>(ground));
            break;
        case RelocateTypes::Dummy: {
            const Handle<SceneObject> dummy = aDummyString.empty() ? nullptr : Scene::Find(aDummyString);
            if (!dummy) break;
            // A dummy's +y is the car's forward and its +z the car's up.
            placement.rotation = dummy->Rotation() * Quaternion::AngleAxis(90.0f, Vector3::right) *
                                 Quaternion::AngleAxis(180.0f, Vector3::up);
            const RayHit below = ProbeBelow(dummy->Position(), 1.0f);
            placement.position = below ? below.point : dummy->Position();
            break;
        }
    }
    car.SetPose(placement.position, placement.rotation);
}

CarScript::Placement CarScript::PlacementBesideLine(Vector3 aGroundNormal, bool anOverGround) const {
    const WaypointData& waypoint = race.waypointData;
    const float offset = race.perpOffset;
    const Vector3 current = Object().Position();
    // Off the road, the car goes to its nearer edge rather than to the middle.
    Vector3 position = std::abs(offset) > waypoint.halfWidth
                           ? waypoint.position + waypoint.cross * std::copysign(waypoint.halfWidth, offset)
                           : race.perpVector;
    position.y = std::max(position.y, current.y);
    const RayHit ground = ProbeBelow(position, 5.0f);
    if (ground) position = ground.point;
    // A car that had no ground under it comes back level, whatever the slope it lands on.
    Vector3 up = Vector3::up;
    if (anOverGround) up = ground ? ground.normal : aGroundNormal;
    return {position, Quaternion::Look(waypoint.direction, up)};
}
