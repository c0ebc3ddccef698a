#pragma once

#include "challenges/tracks/TrackData.h"

class TrackIntro;
class TrackOutro;
class TrackScript;

// Loads a track's scene and turns its markers into a driving line, start positions, destructibles and
// pickups; then the challenge is built on it.
class Tracks {
public:
    static constexpr int finaleTrack = 13;

    static void Initialize();
    // Never finishes inside the call. A later request replaces one that is still loading.
    static void Load(int aTrackNumber);
    // Raises an error for a track without its root or a start marker.
    static void Build();
    // Consumes the markers.
    static void BuildWayPoints(TrackData& aTrackData);
    static void BuildStartPositions();
    static void BuildScrollers();
    // An index into the waypoints; -1 when there are none.
    static int GetClosestWaypoint(Vector3 aPosition);

    static void SetupTrackIntro();
    // The garage's one long shot behind the main page's start button.
    static void SetUpToGarage();
    static void DestroyTrackIntro();
    static void SetupTrackOutro();
    static void DestroyTrackOutro();

    static inline Handle<SceneObject> parentObject;
    static inline TrackData currentTrackData;
    static inline Handle<TrackScript> trackScript;
    static inline bool initialized = false;
    static inline bool debugWaypoints = true;
    static inline Handle<TrackIntro> trackIntro;
    static inline Handle<TrackOutro> trackOutro;
};
