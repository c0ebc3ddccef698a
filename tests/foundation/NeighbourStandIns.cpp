// Stand-ins for the few definitions of neighbouring folders that the records here need and that are not in
// the tree yet. They are weak, so a real definition that the link takes in wins.
#include <array>

#include "vehicles/Vehicles.h"

__attribute__((weak)) std::span<const EnumEntry> EnumEntriesOf(Vehicles::Cars) {
#define VEHICLE_ENTRY(name) EnumEntry{#name, static_cast<int>(Vehicles::Cars::name)},
    static constexpr std::array entries{VEHICLE_NAMES(VEHICLE_ENTRY)};
#undef VEHICLE_ENTRY
    return entries;
}

#include "foundation/User.h"
#include "vehicles/records/VehicleData.h"

// A vehicle of three paints, whatever its name.
__attribute__((weak)) VehicleData Vehicles::Get(const std::string& aVehicleName) {
    VehicleData data;
    data.key = aVehicleName;
    data.general.skins = 3;
    return data;
}

__attribute__((weak)) void VehicleWeapons::Clone(const VehicleWeapons& aSourceObject) {
    front = aSourceObject.front;
}
