/*
 * Works out one shake's strength when it is made, then its offset step by step: first the delay
 * runs down, then the duration, while the swing fades to nothing.
 */
#include "vehicles/cameras/CameraShakeData.h"

#include <cmath>
#include <numbers>

#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/scene/Time.h"

namespace {
constexpr float noDirection = 9.9999994e-11f;  // squared length
}

CameraShakeData::CameraShakeData(Vector3 aPosition, float aDelay, float aDuration, Vector3 aDirection,
                                 float aPower, Vector3 aCameraPosition)
    : delay(aDelay), duration(aDuration), sourceDuration(aDuration), position(aPosition) {
    // With a reach of 10 and the camera 4 away the power is 0.6, and beyond the reach it is zero.
    // A given direction is not normalized, so its length scales the swing too.
    if (aDirection.LengthSquared() < noDirection) {
        const Vector3 away = aCameraPosition - aPosition;
        distance = away.Length();
        direction = away.Normalized();
        power = aPower > 0.0f ? std::max(0.0f, 1.0f - distance / aPower) : 0.0f;
    } else {
        direction = aDirection;
        power = aPower;
    }
}

Vector3 CameraShakeData::Step(float aDeltaTime, float aRate) {
    if (delay > 0.0f) {
        delay = std::max(0.0f, delay - aDeltaTime);
        return Vector3::zero;
    }
    duration = std::max(0.0f, duration - aDeltaTime);
    // A shake without length counts as finished at its first step.
    percentage = sourceDuration > 0.0f ? 1.0f - duration / sourceDuration : 1.0f;
    // At rate 2 and half way through, this is 0.5 * cos(pi) = -0.5: a full swing to the other side
    // at half strength.
    const float k = (1.0f - percentage) * std::cos(aRate * percentage * std::numbers::pi_v<float>);
    // Only the noise follows the time scale, so a paused game holds the swing but not the rattle.
    return direction * power * k + Random::InsideUnitSphere() * (Time::Scale() * k * power);
}

void CameraShakeData::ToString() const {
    Log::Info("{} - {} - {}", percentage, power, distance);
}
