/*
 * Creates vehicles, keeps them in shared lists, and answers questions about targets and race order
 * from those lists. Create picks an id, loads the model, attaches the behaviour and calls its
 * Initialize, which calls back into Register to fill the lists; DeRegister takes the vehicle out
 * again. The lists hold handles that can outlive their vehicles, so the queries test each entry
 * with Present before using it. Create and UpdatePositions call Initialize themselves when it has
 * not run since the start or the last Reset.
 */
#include "vehicles/Vehicles.h"

#include <algorithm>
#include <ranges>

#include "challenges/Challenges.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "foundation/Loader.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/VehiclesScript.h"

namespace {

bool Contains(const std::vector<std::string>& aList, std::string_view aName) {
    return std::ranges::find(aList, aName) != aList.end();
}

// A vehicle whose object was destroyed counts as gone everywhere.
bool Present(const Handle<VehicleScript>& aVehicle) {
    return aVehicle && aVehicle->IsAlive();
}

// Tells whether a vehicle may be a target: present, active and not the one asking. With aSpareTeam
// set it must also be of another team.
bool IsCandidate(const Handle<VehicleScript>& aVehicle, const VehicleScript& anExcludeVehicle,
                 bool aSpareTeam) {
    if (!Present(aVehicle) || aVehicle.Get() == &anExcludeVehicle || !aVehicle->Object().IsActive())
        return false;
    return !aSpareTeam || aVehicle->data.team != anExcludeVehicle.data.team;
}

bool SparesTeamMates() {
    const Challenges::Types type = Challenges::currentChallengeData.challengeType;
    return type == Challenges::Types::Menu || type == Challenges::Types::Team;
}

// The nearest candidate within reach; of two as near, the later one.
Handle<VehicleScript> Closest(float aRange, const VehicleScript& anExcludeVehicle, bool aSpareTeam) {
    Handle<VehicleScript> best;
    // Starting at the range makes it both the limit and the first distance to beat. A vehicle at
    // exactly that distance still counts, and the equal sign in the test below lets a later one
    // replace an earlier one as near.
    float bestDistance = aRange;
    for (const Handle<VehicleScript>& vehicle : Vehicles::allVehicles) {
        if (!IsCandidate(vehicle, anExcludeVehicle, aSpareTeam)) continue;
        const float distance = Distance(vehicle->Object().Position(), anExcludeVehicle.Object().Position());
        if (distance <= bestDistance) {
            best = vehicle;
            bestDistance = distance;
        }
    }
    return best;
}

// Ids count from 1 and indices from 0. With ids 1, 2 and 4 listed, id 3 goes in at index 2, ahead
// of 4. An index past the end is cut to the size, so id 3 in a list of one is appended, and an id
// below 1 goes to the front.
void InsertById(Vehicles::List& aList, VehicleScript& aVehicle) {
    const size_t at = std::min(static_cast<size_t>(std::max(aVehicle.data.id - 1, 0)), aList.size());
    aList.insert(aList.begin() + static_cast<std::ptrdiff_t>(at), aVehicle);
}

void Remove(Vehicles::List& aList, const VehicleScript& aVehicle) {
    std::erase_if(aList, [&](const Handle<VehicleScript>& anEntry) { return anEntry.Get() == &aVehicle; });
}

}  // namespace

Vehicles::Group::Group(VehicleScript* aVehicle) : vehicles{Handle<VehicleScript>(aVehicle)} {}

void Vehicles::Initialize() {
    parentObject = Utils::FindOrCreate("_Vehicles");
    parentObject->GetOrAdd<VehiclesScript>();
    layer = LayerNamed("Vehicles");
    playerVehicles.clear();
    aiVehicles.clear();
    allVehicles.clear();
    // Four empty handles rather than an empty list, because Register writes to a slot by index.
    teamVehicles = List(teamSize);
    initialized = true;
}

// Does nothing before Initialize or when called twice in a row. The lists are emptied first, then
// the holder and the vehicles found under it are destroyed.
void Vehicles::Reset() {
    if (!initialized) return;
    playerVehicles.clear();
    aiVehicles.clear();
    allVehicles.clear();
    if (const Handle<SceneObject> holder = parentObject) {
        // Collected before the holder is destroyed, since the search starts from it.
        const auto present = holder->GetAllInChildren<VehicleScript>(SceneObject::Search::ActiveOnly);
        holder->Destroy();
        for (const Handle<VehicleScript>& vehicle : present) {
            if (vehicle && vehicle->Object().IsActive()) vehicle->DestroyVehicle();
        }
    }
    initialized = false;
}

// Turns a named marker in the scene into a start position and rotation, then hands over to the
// overload below. A name that is not found raises an error, so no vehicle is created at a default
// place.
Handle<VehicleScript> Vehicles::Create(const ChallengeData& aChallengeData, VehicleData aVehicleData,
                                       Controller aController, std::string_view anObjectName, bool isGarage) {
    Log::Info("VehicleScript Create with string: {}", anObjectName);
    const Handle<SceneObject> marker = Scene::Find(anObjectName);
    if (!marker) Raise("[Vehicles] Create(). There is no start position {}", anObjectName);
    SpawnData spawn;
    spawn.gameObject = marker;
    spawn.position = marker->Position();
    // A marker's +y is the heading and its +z the vehicle's up.
    spawn.rotation =
        marker->Rotation() * Quaternion::Euler(90.0f, 0.0f, 0.0f) * Quaternion::Euler(0.0f, 180.0f, 0.0f);
    return Create(aChallengeData, std::move(aVehicleData), aController, spawn, isGarage);
}

Handle<VehicleScript> Vehicles::Create(const ChallengeData& /*aChallengeData*/, VehicleData aVehicleData,
                                       Controller aController, const SpawnData& aSpawnData, bool isGarage) {
    if (!initialized) Initialize();
    // Id and tag must be in the record before the vehicle's Initialize runs, because Register
    // sorts by the id. The second opponent gets the tag AI2 if id 1 is taken.
    aVehicleData.id = GetID(aVehicleData.isAI);
    aVehicleData.tag = (aVehicleData.isAI ? "AI" : "Player") + std::to_string(aVehicleData.id);
    aVehicleData.isBoss = Contains(bossVehicles, aVehicleData.vehicle);

    // The player's own car is also a member of the team of four, and team battles build all four.
    if (const Handle<VehicleScript> current = currentVehicle; Present(current) && !aVehicleData.isAI &&
                                                              current->data.key == aVehicleData.key &&
                                                              current->data.mod == aVehicleData.mod) {
        Log::Warning("[Vehicles] Create(). Team member is .currentVehicle.");
        // The existing vehicle keeps its id, controller and place; from the new record it takes
        // the team position alone.
        current->data.isTeamMember = true;
        current->data.teamPosition = aVehicleData.teamPosition;
        return current;
    }

    const Handle<SceneObject> object =
        Loader::LoadSceneObject("Vehicles/Cars/" + aVehicleData.vehicle + "_Prefab");
    if (!object) Raise("[Vehicles] Create(). The vehicle {} has no model", aVehicleData.vehicle);
    object->SetParent(parentObject);
    const char* behaviour = aVehicleData.vehicle == "Horse" ? "HorseScript" : "CarScript";
    const ComponentClass* behaviourClass = ComponentRegistry::Find(behaviour);
    if (!behaviourClass) Raise("[Vehicles] Create(). {} is not registered", behaviour);
    const Handle<VehicleScript> vehicle = behaviourClass->AddTo(*object).As<VehicleScript>();
    // Name, main flag and id are copied out here because the record is moved into Initialize
    // below.
    const std::string name = aVehicleData.tag + aVehicleData.vehicle;
    const bool isMain = aVehicleData.isMain;
    const int id = aVehicleData.id;
    vehicle->Initialize(std::move(aVehicleData), aController, aSpawnData, isGarage);
    object->SetName(name);
    // Set after Initialize, so the set-up hooks of a new main vehicle still see the previous
    // currentVehicle.
    if (isMain) currentVehicle = vehicle;
    // Sibling indices start at 0, ids at 1.
    object->SetSiblingIndex(id - 1);
    return vehicle;
}

// Gives the lowest id from 1 to 8 that no present vehicle of that side holds: with 1, 2 and 4 in
// use, it returns 3. Each side has its own numbering, so a player and an opponent can both be 1.
// The id of a vehicle that is gone can be given out again.
int Vehicles::GetID(bool anIsAI) {
    const List& taken = anIsAI ? aiVehicles : playerVehicles;
    for (int id = 1; id <= 8; ++id) {
        const bool used = std::ranges::any_of(taken, [&](const Handle<VehicleScript>& aVehicle) {
            return Present(aVehicle) && aVehicle->data.id == id;
        });
        if (!used) return id;
    }
    Raise("[Vehicles] GetID(). All eight {} places are taken", anIsAI ? "AI" : "player");
}

// An opponent goes into the lists for all and for its side, and returns before the team part.
void Vehicles::Register(VehicleScript& aVehicleScript) {
    allVehicles.emplace_back(aVehicleScript);
    if (aVehicleScript.data.isAI) {
        InsertById(aiVehicles, aVehicleScript);
        return;
    }
    InsertById(playerVehicles, aVehicleScript);
    // teamPosition counts from 1 here: positions 1 to 4 fill slots 0 to 3. A position of 0 or 5
    // fails the range test and leaves the team list as it is.
    const int slot = aVehicleScript.data.teamPosition - 1;
    if (aVehicleScript.data.isTeamMember && slot >= 0 && slot < teamSize) teamVehicles[slot] = aVehicleScript;
}

void Vehicles::DeRegister(VehicleScript& aVehicleScript) {
    Remove(allVehicles, aVehicleScript);
    Remove(aiVehicles, aVehicleScript);
    Remove(playerVehicles, aVehicleScript);
    for (Handle<VehicleScript>& slot : teamVehicles) {
        // The slot is emptied rather than erased, so the other members keep their team positions.
        if (slot.Get() == &aVehicleScript) slot = nullptr;
    }
}

// Key and variant must both match, so another variant of the same vehicle does not count.
Handle<VehicleScript> Vehicles::GetAvailableVehicle(std::string_view aVehicleName, int aMod) {
    for (const Handle<VehicleScript>& vehicle : allVehicles) {
        if (Present(vehicle) && vehicle->data.key == aVehicleName && vehicle->data.mod == aMod)
            return vehicle;
    }
    return nullptr;
}

Handle<VehicleScript> Vehicles::GetMainVehicleScript() {
    for (const Handle<VehicleScript>& vehicle : playerVehicles) {
        if (Present(vehicle) && vehicle->data.isMain) return vehicle;
    }
    return nullptr;
}

Handle<VehicleScript> Vehicles::GetAPlayer() {
    // A sole player vehicle is returned whatever controls it. With several, one must have the User
    // controller, and the first such vehicle by list order is returned.
    if (playerVehicles.size() == 1) return Present(playerVehicles.front()) ? playerVehicles.front() : nullptr;
    for (const Handle<VehicleScript>& vehicle : playerVehicles) {
        if (Present(vehicle) && vehicle->IsDrivenBy(Controller::User)) return vehicle;
    }
    return nullptr;
}

// The range is measured from aPosition, while anExcludeVehicle decides who is left out and whose
// team is spared. This allows a search around a point away from the vehicle itself.
Handle<VehicleScript> Vehicles::GetTargetInRange(float aRange, const VehicleScript& anExcludeVehicle,
                                                 Vector3 aPosition, bool /*aCheckForTeam*/) {
    const bool spareTeam = SparesTeamMates();
    for (const Handle<VehicleScript>& vehicle : allVehicles) {
        if (!IsCandidate(vehicle, anExcludeVehicle, spareTeam)) continue;
        if (Distance(vehicle->Object().Position(), aPosition) <= aRange) return vehicle;
    }
    return nullptr;
}

Handle<VehicleScript> Vehicles::GetTargetInRange(float aRange, const VehicleScript& anExcludeVehicle,
                                                 bool aCheckForTeam) {
    return GetTargetInRange(aRange, anExcludeVehicle, anExcludeVehicle.Object().Position(), aCheckForTeam);
}

Handle<VehicleScript> Vehicles::GetClosestTargetInRange(float aRange, const VehicleScript& anExcludeVehicle,
                                                        bool aCheckForTeam) {
    return Closest(aRange, anExcludeVehicle, aCheckForTeam);
}

Handle<VehicleScript> Vehicles::GetClosestTarget(const VehicleScript& anExcludeVehicle,
                                                 bool /*aCheckForTeam*/) {
    // With an infinite range the distance limit drops out, so the result is null when there is no
    // candidate at all.
    return Closest(infinity, anExcludeVehicle, SparesTeamMates());
}

// Leaves out vehicles that are gone but keeps inactive ones, which therefore still take up a race
// position.
Vehicles::List Vehicles::UpdatePositions() {
    if (!initialized) Initialize();
    List order;
    std::ranges::copy_if(allVehicles, std::back_inserter(order), Present);
    const bool anyPending = std::ranges::any_of(order, [](const Handle<VehicleScript>& aVehicle) {
        return aVehicle->race.raceState == VehicleRaceData::RaceStates::Pending;
    });
    // While a single vehicle is pending, the list comes back in order of creation and the race
    // positions stay as they were.
    if (anyPending) return order;
    // Greatest lapProgress first. The sort is stable, so equal values keep their order of
    // creation: progress of 1.2, 2.5 and 1.2 gives the positions 2, 1 and 3.
    std::ranges::stable_sort(order, std::ranges::greater{}, [](const Handle<VehicleScript>& aVehicle) {
        return aVehicle->race.lapProgress;
    });
    for (size_t i = 0; i < order.size(); ++i) order[i]->race.position = static_cast<int>(i) + 1;
    return order;
}
