/*
 * Builds a vehicle's full record from the data file and, for the player's cars, from the profile.
 * GetUserVehicle binds the file's values and then lays the chosen variant over them. The calls for
 * the main and team vehicles pick the car and its variant from the saved progress, go through
 * GetUserVehicle and add the role.
 */
#include <algorithm>

#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "foundation/Data.h"
#include "foundation/User.h"
#include "foundation/Utils.h"
#include "vehicles/Vehicles.h"
#include "vehicles/records/VehicleData.h"

namespace {

bool IsHidden(std::string_view aName) {
    return std::ranges::find(Vehicles::hiddenVehicles, aName) != Vehicles::hiddenVehicles.end();
}

VehicleData BindVehicle(const std::string& aName) {
    return Utils::ParseDictionaryToClass(Data::vehicles.At("VehicleData").d().At(aName).d(), VehicleData{});
}

VehicleGeneral BindGeneral(const std::string& aName) {
    return Utils::ParseDictionaryToClass(Data::vehicles.At("VehicleGeneral").d().At(aName).d(),
                                         VehicleGeneral{});
}

}  // namespace

VehicleData Vehicles::Get(const std::string& aVehicleName) {
    VehicleData record = BindVehicle(aVehicleName);
    // A hidden vehicle has general values under its own name; any other takes those of the vehicle
    // its record names, so several records can share one general entry.
    record.general = BindGeneral(IsHidden(aVehicleName) ? aVehicleName : record.vehicle);
    record.key = aVehicleName;
    return record;
}

VehicleData Vehicles::GetUserVehicle(const std::string& aVehicleName, int aMod, bool anIsMain) {
    VehicleData record = BindVehicle(aVehicleName);
    record.isMain = anIsMain;
    record.general = BindGeneral(aVehicleName);
    // The variant number passed in counts from 1 and the list from 0: number 1 reads entry 0, and
    // number 0 becomes -1, which yields a default variant.
    const UserVehicleData variant = GetVehicleMod(aVehicleName, aMod - 1);
    record.key = aVehicleName;
    record.name = variant.name;
    record.skin = variant.skin;
    record.mod = variant.mod;
    record.upgrades.Clone(variant.upgrades);
    // Emptied first so that no weapon bound from the data file is left among the variant's.
    record.weapons = {};
    record.weapons.Clone(variant.weapons);
    return record;
}

VehicleData Vehicles::GetUserMainVehicle() {
    const UserVehicle& selected = User::progress.vehicle;
    const std::string name = EnumName(selected.vehicle);
    VehicleData record = GetUserVehicle(name, selected.mod, true);
    record.isAI = false;
    record.isTeamMember = User::IsOnTeam(name, selected.mod);
    record.teamPosition = User::GetTeamPosition(name, selected.mod);
    Log::Info("-----------------------multi: {}strength {}mass{}", record.settings.multiplier,
              record.settings.strength, record.settings.mass);
    return record;
}

VehicleData Vehicles::GetUserTeamVehicle(int aTeamPosition) {
    const UserVehicle& member = User::progress.team.at(aTeamPosition);
    VehicleData record = GetUserVehicle(EnumName(member.vehicle), member.mod, false);
    record.isTeamMember = true;
    // aTeamPosition counts from 0, the record's position from 1.
    record.teamPosition = aTeamPosition + 1;
    record.isAI = false;
    return record;
}

UserVehicleData Vehicles::GetVehicleMod(std::string_view aVehicleName, int aMod) {
    // A stored variant number may point past the list of a damaged or older profile.
    const std::vector<UserVehicleData>* variants = GetVehicleModList(aVehicleName);
    if (!variants || aMod < 0 || aMod >= static_cast<int>(variants->size())) return UserVehicleData{};
    return (*variants)[aMod];
}

// The result points into User::vehicles, so writes through it reach the profile; it is null for a
// car that has no entry there.
std::vector<UserVehicleData>* Vehicles::GetVehicleModList(std::string_view aVehicleName) {
    for (UserVehicles& owned : User::vehicles) {
        if (owned.vehicleName == aVehicleName) return &owned.mods;
    }
    return nullptr;
}
