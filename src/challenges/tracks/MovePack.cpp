/*
 * Moves its object along a list of points and leaves numbered markers behind. OnStart copies the
 * path, jumps to the first point and drops the first marker; OnFrame then heads for the point at
 * index and calls CreatePoint whenever the last drop lies more than 10 units away.
 */
#include "challenges/tracks/MovePack.h"

#include <fmt/format.h>

#include "engine/base/Log.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"

namespace {

constexpr float markerSpacing = 10.0f;
constexpr float arrivedDistance = 0.3f;

}  // namespace

void MovePack::OnStart() {
    if (pm) waypoints = pm->points;
    // Later code uses the points without a check, so empty handles go first.
    std::erase_if(waypoints, [](const Handle<SceneObject>& aPoint) { return !aPoint; });
    if (waypoints.empty()) return;
    Object().SetPosition(waypoints[0]->Position());
    if (waypoints.size() > 1)
        Object().SetRotation(Quaternion::Look(waypoints[1]->Position() - Object().Position()));
    // A path of one point ends here, as index 1 already equals its size and OnFrame returns at
    // once.
    index = 1;
    CreatePoint();
}

void MovePack::OnFrame() {
    if (index >= waypoints.size()) return;
    const Vector3 toPoint = waypoints[index]->Position() - Object().Position();
    if (toPoint.LengthSquared() > 0.0f) Object().SetRotation(Quaternion::Look(toPoint));
    Object().SetPosition(Object().Position() + Object().Forward() * (velocity * Time::Delta()));
    if ((waypoints[index]->Position() - Object().Position()).Length() < arrivedDistance) ++index;
    if ((Object().Position() - savePosition).Length() > markerSpacing) CreatePoint();
}

void MovePack::CreatePoint() {
    if (!wayPointPref) return;
    const Handle<SceneObject> marker =
        wayPointPref->Instantiate(Object().Position(), Object().Rotation(), pointParent);
    marker->SetActive(true);
    marker->SetName(fmt::format("Waypoint{:03}", count));
    if (const RayHit hit =
            Physics::RayCast(Ray(marker->Position() + Vector3::up * 3.0f, Vector3::down), 100.0f)) {
        Log::Info("[MovePack] CreatePoint(). {} stands on {}", marker->Name(),
                  hit.object ? hit.object->Name() : "?");
        marker->SetPosition(hit.point + Vector3::up * 0.1f);
    }
    // Stores the traveller's position, not the grounded marker's, so the spacing ignores the drop
    // to the ground.
    savePosition = Object().Position();
    ++count;
}
