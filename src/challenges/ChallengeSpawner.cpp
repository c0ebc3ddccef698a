/*
 * Turns a challenge's definition into vehicles on the loaded track. BuildByType picks the layout
 * for the challenge type, and the layouts share OpponentCount, BuildOpponent and BuildPlayer for
 * limits, placement and counting. BuildDrones stands apart and is called on its own for a further
 * wave of vehicles. The spawner keeps references to the challenge, the track and the progress, so
 * all three must outlive it; vehicles that it builds are counted in the progress.
 */
#include "challenges/ChallengeSpawner.h"

#include "challenges/ChallengeProgressData.h"
#include "challenges/Challenges.h"
#include "challenges/garage/Containers.h"
#include "challenges/tracks/TrackData.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/cameras/Cameras.h"
#include "vehicles/records/VehicleData.h"

namespace {

// Leaves starts 1 to 7 to the opponents.
constexpr int playerStartPosition = 8;
// In a team battle the opponents hold starts 1 to 4 and the player's team stands from 5 upwards.
constexpr int firstTeamStartPosition = 5;

void FollowWithCamera(VehicleScript& aVehicle) {
    Cameras::UpdateSettings(aVehicle.data.vehicle, &aVehicle.Object());
}

}  // namespace

void ChallengeSpawner::BuildByType() {
    switch (challenge.challengeType) {
        case ChallengeTypes::Menu: BuildMenu(); break;
        case ChallengeTypes::Battle: BuildBattle(); break;
        case ChallengeTypes::Team: BuildTeamBattle(); break;
        case ChallengeTypes::Boss: BuildBossBattle(); break;
        case ChallengeTypes::Credits: BuildEndBossBattle(); break;
    }
}

// The wanted number comes from the debug helpers or the challenge, and is cut to the shorter of
// the vehicle list and the free starts. With 6 wanted, 5 listed and 7 free, 5 are built and an
// error is logged. The limit also keeps BuildOpponent's list index in range; a negative count
// becomes 0.
int ChallengeSpawner::OpponentCount(int aFreePositions) const {
    if (!Game::helpers.buildAI) return 0;
    int count = Game::helpers.aiCountOverride ? Game::helpers.aiCount : challenge.aiCount;
    const int listed = static_cast<int>(challenge.aiVehicles.size());
    const int limit = std::min(listed, aFreePositions);
    if (count > limit) {
        Log::Error("[Challenges] Challenge {} asks for {} AI vehicles but has room for {}; the rest stay out",
                   challenge.index, count, limit);
        count = limit;
    }
    return std::max(0, count);
}

// The list index counts from 0, the start position from 1. The index is not checked here, so
// callers must stay below the number from OpponentCount.
void ChallengeSpawner::BuildOpponent(int aListIndex, int aStartPosition, const std::string& aTeam) {
    const auto start = track.startPositions.find(aStartPosition);
    // An opponent without a start on this track is neither built nor counted, whereas the player's
    // start is fetched with at(), which throws if it is missing.
    if (start == track.startPositions.end()) return;
    VehicleData record = Vehicles::Get(challenge.aiVehicles[static_cast<size_t>(aListIndex)]);
    record.isAI = true;
    if (!aTeam.empty()) record.team = aTeam;
    const Handle<VehicleScript> vehicle =
        Vehicles::Create(challenge, std::move(record), Vehicles::Controller::AI, start->second, false);
    if (vehicle) vehicle->race.position = aStartPosition;
    ++progress.AIBuilt;
}

// The race position is passed separately from the spawn point, because the place on the grid and
// the rank at the start can differ. The new vehicle becomes the current one and the camera's
// target.
void ChallengeSpawner::BuildPlayer(const SpawnData& aSpawn, Vehicles::Controller aController,
                                   int aRacePosition) {
    const Handle<VehicleScript> vehicle =
        Vehicles::Create(challenge, Vehicles::GetUserMainVehicle(), aController, aSpawn, false);
    ++progress.playersBuilt;
    if (!vehicle) return;
    vehicle->race.position = aRacePosition;
    Vehicles::currentVehicle = vehicle;
    FollowWithCamera(*vehicle);
}

// The garage shows vehicles that nobody drives: the main one on start 1 and the team on marker
// objects of the scene.
void ChallengeSpawner::BuildMenu() {
    const Handle<VehicleScript> main =
        Vehicles::Create(challenge, Vehicles::GetUserMainVehicle(), Vehicles::Controller::Empty,
                         track.startPositions.at(1), false);
    ++progress.playersBuilt;
    if (main) {
        Vehicles::EnableSound(false, main);
        FollowWithCamera(*main);
        Vehicles::currentVehicle = main;
    }
    for (int slot = 0; slot < Vehicles::teamSize; ++slot) {
        VehicleData member = Vehicles::GetUserTeamVehicle(slot);
        const std::string dummy = "TeamSelect" + std::to_string(slot + 1) + "_Dummy";
        // Slots count from 0 and markers from 1, so slot 0 stands on "TeamSelect1_Dummy". A
        // missing marker costs only that one vehicle.
        if (!Scene::Find(dummy)) {
            Log::Error("[Challenges] BuildMenu(). The garage has no {}", dummy);
            continue;
        }
        Vehicles::Create(challenge, std::move(member), Vehicles::Controller::Empty, dummy, true);
        ++progress.playersBuilt;
    }
    Containers::Build();
}

void ChallengeSpawner::BuildBattle() {
    const int count = OpponentCount(playerStartPosition - 1);
    for (int key = 1; key <= count; ++key) BuildOpponent(key - 1, key);
    // The player starts from place 8 but ranks right behind the field: with 5 opponents the race
    // position is 6.
    BuildPlayer(track.startPositions.at(playerStartPosition), User::progress.controller, count + 1);
}

void ChallengeSpawner::BuildTeamBattle() {
    const int count = OpponentCount(firstTeamStartPosition - 1);
    // The list is read from its end.
    for (int k = 1; k <= count; ++k) BuildOpponent(count - k, k, "AI");
    // At least one member is built even if the challenge names no player count, since slot 0 is
    // the player's own vehicle.
    const int members = std::clamp(challenge.playerCount, 1, Vehicles::teamSize);
    for (int slot = 0; slot < members; ++slot) {
        VehicleData member = Vehicles::GetUserTeamVehicle(slot);
        // The opponents carry the team "AI", the members the user's name, which sets the two sides
        // apart.
        member.team = User::details.name;
        const int start = slot + firstTeamStartPosition;
        // Only the first member is steered by the user; the others drive themselves.
        const auto controller = slot == 0 ? Vehicles::Controller::User : Vehicles::Controller::AI;
        const Handle<VehicleScript> vehicle =
            Vehicles::Create(challenge, std::move(member), controller, track.startPositions.at(start), false);
        ++progress.playersBuilt;
        if (!vehicle) continue;
        vehicle->race.position = start;
        if (slot == 0) {
            Vehicles::currentVehicle = vehicle;
            FollowWithCamera(*vehicle);
        }
    }
}

void ChallengeSpawner::BuildBossBattle() {
    const int count = OpponentCount(playerStartPosition - 1);
    for (int k = 1; k <= count; ++k) BuildOpponent(count - k, k);
    BuildPlayer(track.startPositions.at(playerStartPosition), User::progress.controller, playerStartPosition);
}

void ChallengeSpawner::BuildEndBossBattle() {
    const Handle<SceneObject> marker = Scene::Find("StartPosCredits");
    // Without this marker the player has nowhere to stand, so the build stops with an exception
    // instead of going on without a vehicle.
    if (!marker) throw std::runtime_error("The finale's track has no StartPosCredits");
    BuildPlayer(SpawnData::At(*marker), User::progress.controller, 0);
}

void ChallengeSpawner::BuildDrones() {
    const int listed = static_cast<int>(challenge.aiVehicles.size());
    int racePosition = 1;
    // At most four drones, taken from entry 3 downwards. With two listed, entry 1 goes to
    // "StartPosRace002" with race position 1 and entry 0 to "StartPosRace001" with position 2. An
    // empty list starts at -1 and builds nothing.
    for (int index = std::min(3, listed - 1); index >= 0; --index) {
        const std::string marker = "StartPosRace00" + std::to_string(index + 1);
        if (!Scene::Find(marker)) {
            Log::Error("[Challenges] BuildDrones(). The track has no {}", marker);
            // Skipping here leaves racePosition alone, so the drones that are built rank without
            // gaps.
            continue;
        }
        VehicleData record = Vehicles::Get(challenge.aiVehicles[static_cast<size_t>(index)]);
        record.isAI = true;
        record.team = "Drones";
        const Handle<VehicleScript> vehicle =
            Vehicles::Create(challenge, std::move(record), Vehicles::Controller::AI, marker, false);
        if (vehicle) vehicle->race.position = racePosition;
        ++racePosition;
        ++progress.AIBuilt;
    }
}
