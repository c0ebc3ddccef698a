#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

struct TrackData;

// Waits for a track's scene, from a holder that outlasts the load.
class TrackScript : public Behaviour {
public:
    Routine LoadTrack(std::string aSceneAsString);
    // Fades in, then starts the intro.
    Routine SetupTrackIntro();

    const TrackData* trackData = nullptr;  // once the track is built
};
