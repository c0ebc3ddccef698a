/*
 * Starts and ends the intro and outro by adding their components to the loaded track's object;
 * without such an object the setup calls do nothing. The kept handles are cleared on ending, so
 * ending twice does no harm.
 */
#include "challenges/Challenges.h"
#include "challenges/tracks/TrackIntro.h"
#include "challenges/tracks/TrackOutro.h"
#include "challenges/tracks/Tracks.h"

void Tracks::SetupTrackIntro() {
    if (!currentTrackData.gameObject) return;
    trackIntro = currentTrackData.gameObject->Add<TrackIntro>();
    trackIntro->Initialize(currentTrackData);
}

void Tracks::SetUpToGarage() {
    if (!currentTrackData.gameObject) return;
    trackIntro = currentTrackData.gameObject->Add<TrackIntro>();
    // Must be set before Initialize, which picks its shots and interface by it.
    trackIntro->toGarage = true;
    trackIntro->Initialize(currentTrackData);
}

void Tracks::DestroyTrackIntro() {
    if (trackIntro) trackIntro->DestroyTrackIntro();
    trackIntro = nullptr;
}

void Tracks::SetupTrackOutro() {
    if (!currentTrackData.gameObject) return;
    trackOutro = currentTrackData.gameObject->Add<TrackOutro>();
    trackOutro->Initialize(currentTrackData);
}

void Tracks::DestroyTrackOutro() {
    if (trackOutro) trackOutro->DestroyTrackOutro();
    trackOutro = nullptr;
}
