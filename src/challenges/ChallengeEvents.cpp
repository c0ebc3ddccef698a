/*
 * Turns finished and destroyed vehicles into counts on the current challenge's progress and ends
 * the challenge when those counts decide it. VehicleFinished and VehicleDestroyed both count first
 * and then call EvaluateChallenge, which may call EndChallenge. EndChallenge in turn calls
 * VehicleFinished for the vehicles still driving, so the calls form a loop; the Finished states of
 * the challenge and of each vehicle are what stop it.
 */
#include "challenges/Achievements.h"
#include "challenges/ChallengeScript.h"
#include "challenges/Challenges.h"
#include "combat/turrets/Turrets.h"
#include "engine/base/Log.h"
#include "foundation/Audio.h"
#include "foundation/Settings.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraData.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// A finished vehicle drives on under the AI, so the chase camera's race view no longer suits it.
void EndRaceViewOn(VehicleScript& aVehicle) {
    const Handle<CameraScript> camera = Cameras::activeCameraScript;
    if (!camera || Cameras::activeCameraData->state != Cameras::States::ChaseFollow) return;
    // The camera may be following another vehicle, whose race view must stay on.
    if (camera->chaseFollow.target.Get() == &aVehicle.Object()) camera->chaseFollow.raceView = false;
}

}  // namespace

void Challenges::VehicleFinished(VehicleScript& aVehicleScript) {
    // EndChallenge calls this for the whole vehicle list, so vehicles that finished earlier come
    // through again and must not be counted twice.
    if (aVehicleScript.race.raceState == VehicleRaceData::RaceStates::Finished) return;
    Log::Info("[Challenges] VehicleFinished(). Vehicle was {}", aVehicleScript.data.tag);
    Vehicles::EnableSound(false, aVehicleScript);
    Vehicles::EnableWeapons(false, aVehicleScript);
    Vehicles::EnableFight(false, aVehicleScript);
    aVehicleScript.AddController(Vehicles::Controller::AI);
    // Must be set before EvaluateChallenge below, which can lead through EndChallenge back to this
    // same vehicle.
    aVehicleScript.race.raceState = VehicleRaceData::RaceStates::Finished;
    if (aVehicleScript.data.isAI)
        ++currentChallengeProgressData.AIFinished;
    else
        ++currentChallengeProgressData.playersFinished;

    if (Vehicles::currentVehicle.Get() == &aVehicleScript) {
        if (currentChallengeData.IsFinale()) {
            Vehicles::EnableRace(false);
            aVehicleScript.AddController(Vehicles::Controller::Empty);
        }
        EndRaceViewOn(aVehicleScript);
    }
    EvaluateChallenge();
}

// The killer is null when no vehicle is to be credited; the side counters still move, but nobody
// gets XP or a takedown.
void Challenges::VehicleDestroyed(VehicleScript* aDestroyedByVehicleScript,
                                  VehicleScript& aDestroyedVehicleScript) {
    const VehicleData& victim = aDestroyedVehicleScript.data;
    Log::Info("[Challenges] VehicleDestroyed(). Vehicle was {}", victim.tag);
    ChallengeProgressData& progress = currentChallengeProgressData;
    // Counted by the victim's side, whoever or whatever killed it.
    if (victim.isAI) {
        // The two counters feed different rules: AIDestroyed decides a boss fight,
        // playersTakeDowns a team battle.
        ++progress.AIDestroyed;
        ++progress.playersTakeDowns;
    } else {
        ++progress.playersDestroyed;
        ++progress.AITakeDowns;
    }

    if (aDestroyedByVehicleScript) {
        VehicleScript& killer = *aDestroyedByVehicleScript;
        const Types type = currentChallengeData.challengeType;
        // Destroying a team mate in the garage or a team battle pays no XP and shows no status,
        // but still adds to the killer's takedowns.
        const bool teamMate = (type == Types::Menu || type == Types::Team) && victim.isTeamMember;
        // A destroyed boss pays its XP without the takedown status.
        const bool quietBoss = type == Types::Boss && victim.isBoss;
        if (!teamMate) killer.AddXP(victim.XP);
        killer.AddTakeDown(1);
        const bool isCurrent = Vehicles::currentVehicle.Get() == &killer;
        if (isCurrent && !teamMate && !quietBoss) {
            StatusData status = Interface::GetStatusData("TakeDown");
            status.xp = victim.XP;
            Interface::ShowStatus(status);
        }
        // Outside the status test above, so team mates and bosses count towards this achievement
        // too.
        if (isCurrent) Achievements::UpdateAchievement("TOTAL TAKEDOWN");
    }
    EvaluateChallenge();
}

void Challenges::EvaluateChallenge() {
    // Events before the start are counted but cannot end the challenge, and calls that come back
    // from EndChallenge stop here.
    if (currentChallengeData.challengeState != States::Active) return;
    Log::Info("[Challenges] EvaluateChallenge().");
    ChallengeProgressData& progress = currentChallengeProgressData;
    // Stays false for the other types, so a boss fight is not decided here; its time limit ends it
    // through UpdateBossTimer.
    bool over = false;
    if (currentChallengeData.challengeType == Types::Team)
        over = progress.IsTeamBattleOver(currentChallengeData.takeDowns);
    else if (currentChallengeData.challengeType == Types::Battle)
        over = progress.IsBattleOver();
    if (over) EndChallenge();
}

void Challenges::EndChallenge() {
    Log::Info("[Challenges] EndChallenge().");
    // Set before the loop below, which raises the finish counters. Were the challenge still
    // active, a race lost because the AI finished first would be judged again once the loop had
    // finished the players' vehicles, and could turn into a victory.
    currentChallengeData.challengeState = States::Finished;
    // A copy: finishing a vehicle may change what the lists hold.
    const Vehicles::List vehicles = Vehicles::allVehicles;
    for (const Handle<VehicleScript>& vehicle : vehicles)
        if (vehicle) VehicleFinished(*vehicle);
    // The outcome must already be on the progress record when EndChallenge is called; the tests,
    // the boss timer and the cheats each set it first.
    if (currentChallengeProgressData.state == ChallengeProgressData::States::Victory) Rewards();
    Turrets::SetActive(false);
    Interface::HideGamePanel();
    if (challengeScript)
        challengeScript->StartRoutine(challengeScript->StartShowResults(), "StartShowResults");
    if (Settings::audio.SoundEffects) Audio::MuteSFX3D(true);
}

// Sets the outcome by hand and so passes by the tests that store stars, but the victory still
// brings the rewards.
void Challenges::CheatEndChallengeVictory() {
    currentChallengeProgressData.finished = true;
    currentChallengeProgressData.state = ChallengeProgressData::States::Victory;
    EndChallenge();
}

void Challenges::CheatEndChallengeDefeat() {
    currentChallengeProgressData.finished = true;
    currentChallengeProgressData.state = ChallengeProgressData::States::Defeat;
    EndChallenge();
}
