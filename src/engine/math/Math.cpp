/*
 * Steps a critically damped spring by its exact solution, which stays stable over long steps, and
 * rescales Perlin noise.
 */
#include "engine/math/Math.h"

#include <glm/gtc/noise.hpp>

float SmoothDamp(float aFrom, float aTo, float& aVelocity, float aSmoothTime, float aDeltaTime) {
    // The lower limit keeps a smooth time of zero from dividing by zero.
    const float rate = 2.0f / std::max(aSmoothTime, 1e-4f);
    const float decay = std::exp(-rate * aDeltaTime);
    const float offset = aFrom - aTo;
    const float drift = (aVelocity + rate * offset) * aDeltaTime;
    aVelocity = (aVelocity - rate * drift) * decay;
    return aTo + (offset + drift) * decay;
}

float PerlinNoise(float anX, float aY) {
    return 0.5f + 0.5f * glm::perlin(glm::vec2(anX, aY));
}
