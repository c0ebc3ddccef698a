#include <algorithm>

#include "combat/weapons/WeaponScript.h"
#include "vehicles/weapons/VehicleWeapons.h"

namespace {

std::vector<float> RangesOf(const VehicleWeapons::Mounted& aWeapons) {
    std::vector<float> ranges;
    for (const Handle<WeaponScript>& mounted : aWeapons) {
        if (const WeaponScript* weapon = mounted.Get()) ranges.push_back(weapon->data.range);
    }
    if (ranges.empty()) return {0.0f, 0.0f};
    std::ranges::sort(ranges);
    return ranges;
}

}  // namespace

void VehicleWeaponsAvailability::Get(const VehicleWeapons& aVehicleWeapons) {
    primary = static_cast<int>(aVehicleWeapons.primaryWeapons.size());
    secondary = static_cast<int>(aVehicleWeapons.secondaryWeapons.size());
    special = static_cast<int>(aVehicleWeapons.specialWeapons.size());
    offensive = defensive = 0;
    for (const auto* list : {&aVehicleWeapons.primaryWeapons, &aVehicleWeapons.secondaryWeapons,
                             &aVehicleWeapons.specialWeapons}) {
        for (const Handle<WeaponScript>& mounted : *list) {
            const WeaponScript* weapon = mounted.Get();
            if (!weapon) continue;
            ++(weapon->data.role == Weapons::Roles::Offensive ? offensive : defensive);
        }
    }
}

void VehicleWeaponsRanges::Get(const VehicleWeapons& aVehicleWeapons) {
    primary = RangesOf(aVehicleWeapons.primaryWeapons);
    secondary = RangesOf(aVehicleWeapons.secondaryWeapons);
    special = RangesOf(aVehicleWeapons.specialWeapons);
    std::vector<float> all = primary;
    all.insert(all.end(), secondary.begin(), secondary.end());
    all.insert(all.end(), special.begin(), special.end());
    std::ranges::sort(all);
    minMax = {all.front(), all.back()};
}
