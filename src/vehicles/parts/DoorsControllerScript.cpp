/*
 * Finds the two doors by the vehicle's name and records a shut and an open rotation for each,
 * between which Pose blends. With no doors found the list stays empty and Pose does nothing.
 */
#include "vehicles/parts/DoorsControllerScript.h"

#include <fmt/format.h>

#include "foundation/Utils.h"

namespace {
constexpr float doorSwing = 120.0f;  // degrees about the hinge, the left door one way and the right the other
}

void DoorsControllerScript::Initialize(std::string_view aVehicleName) {
    if (aVehicleName == "Undertaker") {
        AddDoor("UndertakerRearDoorLeft", doorSwing);
        AddDoor("UndertakerRearDoorRight", -doorSwing);
    } else if (aVehicleName == "ArmoredTruck") {
        AddDoor("ArmoredTruckDoorLeft", doorSwing);
        AddDoor("ArmoredTruckDoorRight", -doorSwing);
    }
}

void DoorsControllerScript::AddDoor(std::string_view aName, float aSwing) {
    const Handle<SceneObject> door = Utils::FindChild(&Object(), aName);
    if (!door) return;
    // The current rotation becomes the shut one, so the doors must stand closed when Initialize
    // runs.
    const Quaternion rest = door->LocalRotation();
    // The swing is applied on the right, hence about the door's own up axis; an openness of 0.5
    // gives 60 degrees.
    doors.push_back({door, rest, rest * Quaternion::AngleAxis(aSwing, Vector3::up)});
}

void DoorsControllerScript::Pose(float anOpenness) {
    for (const Door& door : doors) {
        if (door.object) door.object->SetLocalRotation(Slerp(door.closed, door.open, anOpenness));
    }
}
