#pragma once

#include <deque>
#include <string>

#include "challenges/tracks/CameraShot.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Routine.h"

class AnimationPlayer;

// The finale's camera work: its sequences of shots, and the few places where it puts the camera by hand. A
// sequence is the points of the animation holder named by it, a shot index from 0 to 5, an underscore and
// either a frame count or "Camera". Shots count down in real time, so slow motion does not lengthen them.
class FinaleCamera {
public:
    enum class Step { SameShot, NewShot, Over };

    // The shots ride with `aCarrier`. False when the sequence has none.
    bool Play(const std::string& aSequence, SceneObject& aCarrier);
    Step Advance();
    // Gives the camera back to what it showed before.
    void Stop();
    // Only between Play and the end of the sequence.
    const CameraShot& CurrentShot() const { return shots.front(); }
    // The jump's long shot: first a look back from the car's nose, then the shaking point.
    void FilmJump() const;

    static void FollowCar();
    static void LookBackFromCar();
    static void PlaceAheadOfCar();
    static void Shake(float aDuration, float aPower);
    // Glides the follow camera's offset.
    static Routine LerpCamera(Vector3 aStartPos, Vector3 anEndPos, float aTime);

private:
    void CollectShots();
    void AddShot(SceneObject& aPoint, bool aNumbered);

    std::string sequence;
    Handle<SceneObject> animationHolder;
    Handle<AnimationPlayer> animation;
    std::deque<CameraShot> shots;  // the one playing comes first
    std::string storedCameraSettings;
    Handle<SceneObject> storedCameraTarget;
};
