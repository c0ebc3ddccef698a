/*
 * Builds a start pose from a marker: a quarter turn about its right axis, then a half turn about
 * the resulting up.
 */
#include "challenges/tracks/SpawnData.h"

#include "engine/scene/SceneObject.h"

SpawnData SpawnData::At(SceneObject& aMarker) {
    SpawnData spawn;
    spawn.gameObject = &aMarker;
    spawn.position = aMarker.Position();
    spawn.rotation = aMarker.Rotation() * Quaternion::AngleAxis(90.0f, Vector3::right) *
                     Quaternion::AngleAxis(180.0f, Vector3::up);
    return spawn;
}
