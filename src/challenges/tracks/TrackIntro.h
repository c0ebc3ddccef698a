#pragma once

#include <deque>
#include <string>

#include "challenges/tracks/CameraShot.h"
#include "engine/scene/Behaviour.h"

class AnimationPlayer;
struct TrackData;

// Flies the camera through a track's opening shots, then gives it back and starts the count-down. In the
// garage it is the splash, or with `toGarage` one long shot that leaves the camera where it ends.
class TrackIntro : public Behaviour {
public:
    void Initialize(const TrackData& aTrackData);
    // Harmless twice.
    void DestroyTrackIntro();

    static inline Handle<TrackIntro> instance;
    Handle<SceneObject> animationHolder;
    bool toGarage = false;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void StoreCamera();
    void CollectShots();
    void NextShot();
    Routine SplashSequence();

    Handle<AnimationPlayer> animation;
    std::deque<CameraShot> animationDetails;  // the one playing comes first
    std::string storedCameraSettings;
    Handle<SceneObject> storedCameraTarget;
    bool ended = false;
};
