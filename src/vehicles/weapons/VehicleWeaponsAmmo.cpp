#include "vehicles/weapons/VehicleWeaponsAmmo.h"

#include <algorithm>

#include "combat/weapons/WeaponScript.h"
#include "vehicles/VehicleScript.h"

namespace {

struct Pool {
    int& ammo;
    int& source;
    float& asPercentage;
    int& slots;
    int perSlot;
};

// Slots count the full ones beside the one in use, so exactly one slot's worth shows as 0 slots, full.
void Show(const Pool& aPool) {
    aPool.slots = std::max(aPool.ammo - 1, 0) / aPool.perSlot;
    aPool.asPercentage =
        static_cast<float>(aPool.ammo - aPool.perSlot * aPool.slots) / static_cast<float>(aPool.perSlot);
}

void Fill(const Pool& aPool, const std::vector<int>& anUpgrade) {
    aPool.ammo = aPool.source = aPool.perSlot * (1 + VehicleUpgrades::Level(anUpgrade));
    aPool.asPercentage = 1.0f;
    aPool.slots = std::max(aPool.ammo - 1, 0) / aPool.perSlot;
}

}  // namespace

void VehicleWeaponsAmmo::Initialize(VehicleScript& aVehicleScript) {
    vehicleScript = aVehicleScript;
    vehicleUpgrades = &aVehicleScript.upgrades;
    Reload();
}

void VehicleWeaponsAmmo::Reload() {
    if (!vehicleUpgrades) return;
    Fill({primaryAmmo, sourcePrimaryAmmo, primaryAmmoAsPercentage, primaryAmmoSlots, primaryAmmoPerSlot},
         vehicleUpgrades->primary);
    Fill({secondaryAmmo, sourceSecondaryAmmo, secondaryAmmoAsPercentage, secondaryAmmoSlots,
          secondaryAmmoPerSlot},
         vehicleUpgrades->secondary);
    if (!allowSpecialReload) return;
    if (const VehicleScript* owner = vehicleScript.Get()) {
        for (const Handle<WeaponScript>& special : owner->weapons.specialWeapons) {
            if (WeaponScript* weapon = special.Get()) weapon->ReloadOverride();
        }
    }
}

bool VehicleWeaponsAmmo::CanFire(Weapons::Types aType, int anAmount) {
    const bool primary = aType == Weapons::Types::Primary;
    if (!primary && aType != Weapons::Types::Secondary) return false;
    const Pool pool = primary ? Pool{primaryAmmo, sourcePrimaryAmmo, primaryAmmoAsPercentage,
                                     primaryAmmoSlots, primaryAmmoPerSlot}
                              : Pool{secondaryAmmo, sourceSecondaryAmmo, secondaryAmmoAsPercentage,
                                     secondaryAmmoSlots, secondaryAmmoPerSlot};
    if (pool.ammo < anAmount) return false;
    pool.ammo -= anAmount;
    Show(pool);
    return true;
}

int VehicleWeaponsAmmo::GetAmmo(Weapons::Types aType) const {
    switch (aType) {
        case Weapons::Types::Primary: return primaryAmmo;
        case Weapons::Types::Secondary: return secondaryAmmo;
        default: return 0;
    }
}
