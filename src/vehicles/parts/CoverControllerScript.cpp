/*
 * Turns a requested motion into a fraction that grows with time and passes it to the subclass's
 * Pose, reversed for closing, until the motion ends.
 */
#include "vehicles/parts/CoverControllerScript.h"

#include <algorithm>

void CoverControllerScript::SetState(States aState) {
    duration = 0.0f;
    state = aState;
}

void CoverControllerScript::OnFrame() {
    if (state == States::Idle) return;
    duration = std::min(duration + Time::Delta(), sourceDuration);
    const float lerp = duration / sourceDuration;
    Pose(state == States::Open ? lerp : 1.0f - lerp);
    // Pose has already received the exact end value, thanks to the clamp above.
    if (lerp >= 1.0f) state = States::Idle;
}
