#include "vehicles/cameras/CameraSettings.h"

#include <utility>

namespace {
// The data write these vectors as [x, depth, height].
Vector3 FromData(Vector3 aVector) {
    return {aVector.x, aVector.z, aVector.y};
}

constexpr float percent = 0.01f;
constexpr float jitterInterval = 1.0f / 30.0f;
}  // namespace

void CameraSettingsMimic::Convert() {
    position = FromData(position);
    rotation = FromData(rotation);
    intSpeed *= percent;
}

void CameraSettingsChaseFollow::Convert() {
    position = FromData(position);
    // A pitch of 90 in the data looks level, and one left out looks straight down.
    rotation.x = 90.0f - rotation.x;
    rotation = FromData(rotation);
    intSpeed *= percent;
}

void CameraSettingsChaseFollowRace::Convert() {
    airborneOffset = FromData(airborneOffset);
    yaw = -yaw;
    shakePerSecond = jitterInterval;
    sourceShakePerSecond = jitterInterval;
}
