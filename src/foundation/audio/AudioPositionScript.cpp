/*
 * Runs Audio::Update every frame, so scheduled removals depend on this component, and moves the
 * holder afterwards in the late step.
 */
#include "foundation/audio/AudioPositionScript.h"

#include "foundation/Audio.h"

void AudioPositionScript::OnFrame() {
    Audio::Update();
}

void AudioPositionScript::OnLateFrame() {
    if (useTarget && target) {
        Object().SetPose(target->Position(), target->Rotation());
    } else if (positionTransform && rotationTransform) {
        Object().SetPose(positionTransform->Position(), rotationTransform->Rotation());
    }
}
