#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

class SceneObject;
class VehicleScript;
struct ChallengeData;
struct SpawnData;
struct UserVehicleData;
struct VehicleData;

// The profile stores a vehicle as its place in this list, so new ones go at the end.
// clang-format off
#define VEHICLE_NAMES(NAME) \
    NAME(A7) NAME(ADP) NAME(Bison) NAME(BTOne) NAME(Bullet350) NAME(Chisai) NAME(Eagle) NAME(Evader) \
    NAME(Giant) NAME(GTBlaze) NAME(GTBlazeMk3) NAME(Horse) NAME(Hound) NAME(Ichiban) NAME(Inferno) \
    NAME(Juggernaut) NAME(Jester) NAME(Kodai) NAME(Macari) NAME(Mammoth) NAME(Mantis) NAME(Meister) \
    NAME(Miyamoto) NAME(Mule) NAME(Panini) NAME(PetiteXs) NAME(Police) NAME(Rebel) NAME(Spear) \
    NAME(Spryster) NAME(Stingray) NAME(Sunstorm) NAME(Taxi) NAME(Tsunami) NAME(Tyrant) NAME(Tumbler) \
    NAME(Vice) NAME(Viper) NAME(Vulcan) NAME(ArmoredTruck) NAME(Camper) NAME(Drill) NAME(KillRod) \
    NAME(PanzerTruck) NAME(R18) NAME(Rhino) NAME(Scud) NAME(Schoolbus) NAME(Tank) NAME(Taurus) \
    NAME(Undertaker) NAME(DXTurbo) NAME(Fox) NAME(LightningGTR) NAME(VulcanM6) NAME(DevilDB9) NAME(ForceZ) \
    NAME(PhaserGTI) NAME(MyokoGiant) NAME(SprysterTurbo) NAME(PetiteXsMk2) NAME(PantherV8) NAME(Inferno66)
// clang-format on

// The owner of every vehicle in play. It builds their records from the data and the profile, creates them,
// switches whole groups on and off, and answers questions about targets and the race order.
class Vehicles {
public:
#define VEHICLE_ENUMERATOR(name) name,
    enum class Cars { VEHICLE_NAMES(VEHICLE_ENUMERATOR) };
#undef VEHICLE_ENUMERATOR

    enum class Types { Unknown, Car };
    NESTED_ENUM_NAMES(Types, Unknown, Car)

    enum class Controller { Empty, User, AI };
    NESTED_ENUM_NAMES(Controller, Empty, User, AI)

    using List = std::vector<Handle<VehicleScript>>;

    // What a switch acts on: a list of vehicles, or one. Empty places are skipped.
    struct Group {
        Group(const List& aVehicles) : vehicles(aVehicles) {}
        Group(Handle<VehicleScript> aVehicle) : vehicles{aVehicle} {}
        Group(VehicleScript* aVehicle);
        Group(VehicleScript& aVehicle) : Group(&aVehicle) {}

        List vehicles;
    };

    static constexpr int teamSize = 4;

    static void Initialize();
    static void Reset();

    // Each builder returns a fresh record. `aMod` counts the profile's variants from 1, and a team position
    // counts from 0 here.
    static VehicleData Get(const std::string& aVehicleName);
    static VehicleData GetUserVehicle(const std::string& aVehicleName, int aMod, bool anIsMain);
    static VehicleData GetUserMainVehicle();
    static VehicleData GetUserTeamVehicle(int aTeamPosition);
    // A copy of the profile's variant at this index, from 0; a default one when there is none.
    static UserVehicleData GetVehicleMod(std::string_view aVehicleName, int aMod);
    static std::vector<UserVehicleData>* GetVehicleModList(std::string_view aVehicleName);

    // The vehicle starts frozen, without input. Asking for the current vehicle's own key and variant again
    // only enters that vehicle in the team. A missing model or a ninth vehicle of one side raises an error.
    static Handle<VehicleScript> Create(const ChallengeData& aChallengeData, VehicleData aVehicleData,
                                        Controller aController, const SpawnData& aSpawnData, bool isGarage);
    static Handle<VehicleScript> Create(const ChallengeData& aChallengeData, VehicleData aVehicleData,
                                        Controller aController, std::string_view anObjectName, bool isGarage);
    static int GetID(bool anIsAI);
    static void Register(VehicleScript& aVehicleScript);
    static void DeRegister(VehicleScript& aVehicleScript);

    static Handle<VehicleScript> GetAvailableVehicle(std::string_view aVehicleName, int aMod);
    static Handle<VehicleScript> GetMainVehicleScript();
    static Handle<VehicleScript> GetAPlayer();

    // The first vehicle in range, not the nearest. This and GetClosestTarget spare team mates in the garage
    // and in team battles, whatever `aCheckForTeam` says.
    static Handle<VehicleScript> GetTargetInRange(float aRange, const VehicleScript& anExcludeVehicle,
                                                  Vector3 aPosition, bool aCheckForTeam);
    static Handle<VehicleScript> GetTargetInRange(float aRange, const VehicleScript& anExcludeVehicle,
                                                  bool aCheckForTeam = false);
    // Of two vehicles equally near, the one created later wins.
    static Handle<VehicleScript> GetClosestTargetInRange(float aRange, const VehicleScript& anExcludeVehicle,
                                                         bool aCheckForTeam = false);
    static Handle<VehicleScript> GetClosestTarget(const VehicleScript& anExcludeVehicle,
                                                  bool aCheckForTeam = false);

    // Writes the race positions and returns the vehicles in that order, once all have crossed the start line.
    static List UpdatePositions();

    static void SwitchToNextTeamMate(VehicleScript& aSourceVehicle);
    static void SwitchToPreviousTeamMate(VehicleScript& aSourceVehicle);
    static void SwitchToTeamMate(VehicleScript& aSourceVehicle, int anIndex);
    static void SwitchTo(VehicleScript& aSourceVehicle, VehicleScript& aTargetVehicle);

    static void Freeze(bool aState, const Group& aGroup = allVehicles);
    static void AllowInput(bool aState, const Group& aGroup = allVehicles);
    static void SetActive(bool aState, const Group& aGroup = allVehicles);
    static void EnableRace(bool aState, const Group& aGroup = allVehicles);
    static void EnableFight(bool aState, const Group& aGroup = allVehicles);
    static void EnableSound(bool aState, const Group& aGroup = allVehicles);
    static void EnableWeapons(bool aState, const Group& aGroup);
    // For all vehicles, and the touch pad's weapon buttons with them.
    static void EnableWeapons(bool aState);
    static void SetHorseMotor(bool aState);

    // Gives the player another one of these. It does not save the profile.
    static void Reward(Cars aCar);
    static std::string GetLockedText(Cars aCar, bool aTeamMode, bool vehicleUnlocked);
    // The day of the month whose daily challenge awards the vehicle; below 1 when none does.
    static int IsDailyUnlock(Cars aCar);

    static inline Handle<SceneObject> parentObject;
    static inline int layer = 0;
    static inline Handle<VehicleScript> currentVehicle;
    static inline List playerVehicles;                 // by id
    static inline List teamVehicles = List(teamSize);  // by team position; an empty place holds none
    static inline List aiVehicles;                     // by id
    static inline List allVehicles;                    // in order of creation
    static const std::vector<std::string> vehicleDisplayOrder;
    static const std::vector<std::string> campaignVehicles;
    static const std::vector<std::string> dailyVehicles;
    static const std::vector<std::string> bossVehicles;
    static const std::vector<std::string> bonusVehicles;
    static const std::vector<std::string> hiddenVehicles;
    static inline bool initialized = false;
};

std::span<const EnumEntry> EnumEntriesOf(Vehicles::Cars);
