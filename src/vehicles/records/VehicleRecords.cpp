/*
 * Fetches each record's entry from the vehicle data by section and name, and derives the driving
 * values from the loaded settings. VehicleSettings::Initialize has to run before ApplyEngine and
 * ApplyHandling, which start from the source values it saves.
 */
#include "foundation/Data.h"
#include "foundation/Settings.h"
#include "vehicles/records/VehicleSettings.h"
#include "vehicles/records/VehicleUpgrades.h"
#include "vehicles/records/VehiclesColorData.h"
#include "vehicles/weapons/VehicleFight.h"
#include "vehicles/weapons/VehicleWeapons.h"

namespace {

const Dictionary& VehicleDataEntry(std::string_view aSection, const std::string& aName) {
    return Data::vehicles.At(aSection).d().At(aName).d();
}

}  // namespace

const Dictionary& VehicleSettings::DataEntry(const std::string& aName) {
    return VehicleDataEntry("VehicleSettings", aName);
}

const Dictionary& VehicleUpgrades::DataEntry(const std::string& aName) {
    return VehicleDataEntry("VehicleUpgrades", aName);
}

const Dictionary& VehicleWeapons::DataEntry(const std::string& aName) {
    return VehicleDataEntry("VehicleWeapons", aName);
}

const Dictionary& VehicleFight::DataEntry(const std::string& aName) {
    // With the flag set, the name gets a suffix and leads to an entry of its own, so "Tank" reads
    // "TankWTH".
    return VehicleDataEntry("VehicleAISettings",
                            Settings::gameSpecifics.WelcomeToHell ? aName + "WTH" : aName);
}

// Meant to run once per loaded record: a second call would multiply the grip and drag values again
// and save already upgraded values as the source.
void VehicleSettings::Initialize() {
    sourceMaxSpeed = maxSpeed;
    sourceAccGain = accGain;
    sourceDecGain = decGain;
    sourceTurnGain = turnGain;
    drag *= multiplier;
    grip *= multiplier;
    driftGrip *= multiplier;
    strength *= multiplier;
    damping *= multiplier;
}

void VehicleSettings::ApplyEngine(int anEngineLevel, float aSpeedFactor) {
    // Starting from the source keeps repeated calls from piling up: 40 at level 3 with a factor of
    // 1.1 is 47.3 each time.
    maxSpeed = (sourceMaxSpeed + static_cast<float>(anEngineLevel)) * aSpeedFactor;
}

void VehicleSettings::ApplyHandling(int aHandlingLevel, float aMultiplier) {
    const float level = static_cast<float>(aHandlingLevel);
    accGain = (sourceAccGain + level * 0.001f) * aMultiplier;
    decGain = (sourceDecGain + level * 0.002f) * aMultiplier;
    turnGain = (sourceTurnGain + level * 0.004f) * aMultiplier;
}

// The first row with the name decides. An unknown name or an index outside its colours gives
// opaque magenta, which is easy to spot.
Color VehiclesColorData::GetColor(std::string_view aVehicleName, int aColorIndex) const {
    constexpr Color missing{1.0f, 0.0f, 1.0f, 1.0f};
    for (const VehicleColorData& row : vehicles) {
        if (row.name != aVehicleName) continue;
        const bool inside = aColorIndex >= 0 && aColorIndex < static_cast<int>(row.colors.size());
        return inside ? row.colors[aColorIndex] : missing;
    }
    return missing;
}
