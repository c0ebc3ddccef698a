/*
 * Leads a challenge from its request to the moment when vehicles race and fight. Create clears the
 * previous run and asks for the track; Build, given the loaded track, places the vehicles and
 * starts the countdown, the garage's quick start or the finale's script. StartChallengeCountDown
 * then leads to StartChallenge, and that to EnableWeapons, either directly or through
 * ChallengeScript's timed sequences. The state is static and shared with the spawner, the script
 * and the rewards.
 */
#include "challenges/Challenges.h"

#include "challenges/ChallengeScript.h"
#include "challenges/ChallengeSpawner.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/tracks/Tracks.h"
#include "combat/effects/Explosions.h"
#include "combat/effects/Lights.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/turrets/Turrets.h"
#include "engine/base/Log.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "foundation/Settings.h"
#include "foundation/TimeLord.h"
#include "foundation/Utils.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// The ambient loop of each track number; the garage's is never played.
std::string_view AmbientOf(int aTrackNumber) {
    switch (aTrackNumber) {
        case 0:
        case 1:
        case 13: return "AmbientDesert";
        case 5: return "AmbientSnow";
        case 7: return "AmbientWater";
        case 8: return "AmbientJungle";
        case 9: return "AmbientDock";
        case 10:
        case 12: return "AmbientWind";
        case 2:
        case 3:
        case 4:
        case 6:
        case 11: return "AmbientCity";
        default: return {};
    }
}

// The garage and the finale start at once, whatever the countdown helpers say.
bool RunsCountDowns(const ChallengeData& aChallenge) {
    return aChallenge.challengeType != ChallengeTypes::Menu && !aChallenge.IsFinale();
}

}  // namespace

void Challenges::Initialize() {
    parentObject = Utils::FindOrCreate("_Challenge");
    // The script's holder must outlast the track load, which is also why Create has to stop its
    // routines by hand.
    parentObject->SurviveSceneLoads();
    challengeScript = parentObject->GetOrAdd<ChallengeScript>();
    initialized = true;
    Log::Info("[Challenges] Initialize().");
}

void Challenges::Create(int aChallengeNumber) {
    Create(GetChallengeData(aChallengeNumber));
}

// The record is taken by value, so the caller may hand in currentChallengeData itself, for a
// retry, without it being overwritten while it is read.
void Challenges::Create(ChallengeData aChallengeData) {
    Log::Info("[Challenges] Create().");
    if (!initialized || !parentObject) Initialize();
    // Nothing of an abandoned run may act on this one: neither its sequences nor the slow motion of a
    // destruction that it was showing, whose end would have come from a car that the load removes.
    challengeScript->StopAllRoutines();
    // A retry from the pause page replaces a running finale without a reset: its actors must not aim at
    // a car that the load removes, nor count its emptied drone list as a won fight.
    Challenge37Script::Reset();
    if (TimeLord::initialized) TimeLord::ResetTime();
    Interface::CloseAll();
    currentChallengeData = std::move(aChallengeData);
    currentChallengeData.Initialize();
    // Progress and results start from their defaults; Rewards adds to the bonus fields and relies
    // on this.
    currentChallengeProgressData = {};
    currentChallengeResultsData = {};
    // Cleared before the load, so that BuildDrones does nothing until Build has set the new track.
    currentTrackData = nullptr;
    Tracks::Load(currentChallengeData.trackNumber);
}

void Challenges::Next() {
    // The index stops at the last campaign challenge, so asking for the next one there plays it
    // again.
    const int next = std::min(currentChallengeData.index + 1, ChallengeData::lastCampaignIndex);
    Create(GetChallengeData(next));
}

void Challenges::Build(const TrackData& aTrackData) {
    Log::Info("[Challenges] Build().");
    // Only the address is kept, so the track data must stay alive as long as the run uses it.
    currentTrackData = &aTrackData;
    Cameras::AddCamera();
    ChallengeSpawner(currentChallengeData, aTrackData, currentChallengeProgressData).BuildByType();

    const ChallengeData& challenge = currentChallengeData;
    // The finale's script needs the vehicle that the spawner has just placed. Its countdown is not
    // started from here.
    if (challenge.challengeType == Types::Credits) {
        Challenge37Script::Initialize();
    } else if (challenge.challengeType == Types::Menu &&
               Game::helpers.quickStartMenuScene != MenuScenes::None) {
        Interface::QuickStart();
    } else {
        StartChallengeCountDown();
    }

    if (Settings::audio.SoundEffects) Audio::MuteSFX3D(false);
    if (const std::string_view ambient = AmbientOf(challenge.trackNumber); !ambient.empty())
        ambientSFX = std::string(ambient);
    if (challenge.challengeType != Types::Menu && !ambientSFX.empty()) {
        // The source can be none, so the group is set only when a sound was really started.
        if (const Audio::Source source = Audio::PlaySFX("Ambient/" + ambientSFX, 1.0f, -1))
            source->group = Audio::sfx3DGroup;
    }
}

void Challenges::BuildDrones() {
    if (currentTrackData)
        ChallengeSpawner(currentChallengeData, *currentTrackData, currentChallengeProgressData).BuildDrones();
}

void Challenges::Reset() {
    Challenge37Script::Reset();
    Cameras::Reset();
    Projectiles::Reset();
    Explosions::Reset();
    Lights::Reset();
    Vehicles::Reset();
    if (!ambientSFX.empty()) Audio::StopSFX(ambientSFX);
}

// Without a countdown the run begins inside this call; with one, StartChallenge comes later from
// the routine.
void Challenges::StartChallengeCountDown() {
    Log::Info("[Challenges] StartChallengeCountDown().");
    ChallengeData& challenge = currentChallengeData;
    challenge.challengeState = States::CountDown;
    if (challenge.challengeType == Types::Menu) Interface::ShowMainMenu(true);
    if (Game::helpers.challengeCountDown && RunsCountDowns(challenge) && challengeScript)
        challengeScript->StartRoutine(challengeScript->StartChallengeCountDown(), "StartChallengeCountDown");
    else
        StartChallenge();
    // Comes after StartChallenge, which the finale has reached directly above, so its first stage
    // begins with the run already active.
    if (challenge.IsFinale() && Challenge37Script::instance)
        Challenge37Script::instance->SetState(Challenge37Script::States::DestroyGenerator);
}

// Releases the vehicles, their input and the race together. Weapons follow at once or, with the
// weapons countdown on, when its routine calls EnableWeapons.
void Challenges::StartChallenge() {
    Log::Info("[Challenges] StartChallenge().");
    ChallengeData& challenge = currentChallengeData;
    challenge.challengeState = States::Active;
    Vehicles::Freeze(false);
    Vehicles::AllowInput(true);
    Vehicles::EnableRace(true);
    if (challenge.challengeType != Types::Menu) Interface::ShowGamePanel();
    if (Game::helpers.weaponsCountDown && RunsCountDowns(challenge)) {
        StartWeaponsCountDown();
        // Returning here keeps the weapons locked; going on would arm them before the countdown
        // has run.
        return;
    }
    EnableWeapons();
    if (challenge.challengeType == Types::Boss) Interface::ShowGameModePanel();
}

void Challenges::StartWeaponsCountDown() {
    Log::Info("[Challenges] StartWeaponsCountDown().");
    if (Game::helpers.weaponsCountDown && challengeScript)
        challengeScript->StartRoutine(challengeScript->StartWeaponsCountDown(), "StartWeaponsCountDown");
}

void Challenges::EnableWeapons() {
    Log::Info("[Challenges] EnableWeapons().");
    // The helper wins over both ways in, direct and by countdown.
    if (Game::helpers.noWeapons) return;
    Vehicles::EnableWeapons(true);
    // In the garage the weapons are switched on but fighting is not.
    if (currentChallengeData.challengeType != Types::Menu) Vehicles::EnableFight(true);
}
