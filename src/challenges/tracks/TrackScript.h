#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

// Waits for a track's scene, from a holder that outlasts the load.
class TrackScript : public Behaviour {
public:
    Routine LoadTrack(std::string aSceneAsString);
    // Fades in, then starts the intro.
    Routine SetupTrackIntro();
};
