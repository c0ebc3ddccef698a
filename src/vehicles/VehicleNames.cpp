/*
 * Supplies the table that pairs each car's name with its enum value, and the fixed lists that
 * group vehicles by name. The lists are plain strings which the compiler does not check against
 * the enum, and they overlap: Tumbler is in the display order, the campaign and the bonus list.
 */
#include <array>

#include "vehicles/Vehicles.h"

std::span<const EnumEntry> EnumEntriesOf(Vehicles::Cars) {
// The name is taken from the enumerator's own spelling, so renaming an enumerator changes its
// string too.
#define VEHICLE_ENTRY(name) EnumEntry{#name, static_cast<int>(Vehicles::Cars::name)},
    // Static because the returned span only points at the array, which must outlive the call.
    static constexpr std::array entries{VEHICLE_NAMES(VEHICLE_ENTRY)};
#undef VEHICLE_ENTRY
    return entries;
}

// clang-format off
const std::vector<std::string> Vehicles::vehicleDisplayOrder{
    "A7", "Bullet350", "Vulcan", "Panini", "Rebel", "Macari", "R18", "Stingray", "Viper", "Undertaker", "Vice",
    "Spryster", "Inferno", "Sunstorm", "GTBlaze", "Eagle", "Juggernaut", "ForceZ", "Hound", "Fox", "Rhino",
    "Kodai", "Jester", "Mammoth", "KillRod", "Camper", "Schoolbus", "Police", "ArmoredTruck", "BTOne", "Taurus",
    "Drill", "Eagle", "Tank", "Juggernaut", "Mule", "Bison", "PanzerTruck", "Scud", "Tumbler"};

const std::vector<std::string> Vehicles::campaignVehicles{
    "A7", "Bullet350", "Stingray", "R18", "Rebel", "Meister", "Undertaker", "PetiteXs", "Hound", "Rhino", "Spear",
    "Mammoth", "KillRod", "Kodai", "Inferno", "Camper", "Tsunami", "Taxi", "Schoolbus", "Giant", "Police",
    "ArmoredTruck", "ADP", "BTOne", "Taurus", "GTBlaze", "Panini", "Drill", "Mantis", "Eagle", "Tank", "Macari",
    "Vice", "PanzerTruck", "Mule", "Bison", "Scud", "Tumbler"};

const std::vector<std::string> Vehicles::dailyVehicles{
    "Vulcan", "Chisai", "Viper", "Evader", "Spryster", "A7", "Ichiban", "Miyamoto", "Sunstorm", "Tyrant",
    "Juggernaut"};

// Each of these is in campaignVehicles as well.
const std::vector<std::string> Vehicles::bossVehicles{
    "ArmoredTruck", "Camper", "Drill", "KillRod", "PanzerTruck", "R18", "Rhino", "Scud", "Schoolbus", "Tank",
    "Taurus", "Undertaker"};

const std::vector<std::string> Vehicles::bonusVehicles{"Horse", "Jester", "Tumbler"};

const std::vector<std::string> Vehicles::hiddenVehicles{
    "VulcanM6", "LightningGTR", "DevilDB9", "PhaserGTI", "MyokoGiant", "SprysterTurbo", "PetiteXsMk2",
    "PantherV8", "Inferno66", "GTBlazeMk3", "DXTurbo", "Fox", "ForceZ"};
// clang-format on
