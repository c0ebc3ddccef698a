/*
 * Checks how a vehicle's ammunition is filled, spent and shown, and what a vehicle without weapons
 * reports. Reload reads the upgrade levels through a pointer and sets the pools; CanFire both asks
 * and pays, taking the cost from the pool when it can be met and updating the slot count and fill.
 * No scene is needed, as the records are used directly.
 */
#include "support/TestSupport.h"
#include "vehicles/records/VehicleUpgrades.h"
#include "vehicles/weapons/VehicleWeapons.h"
#include "vehicles/weapons/VehicleWeaponsAmmo.h"

namespace {

// The result keeps a pointer to the upgrades passed in, so they must outlive it; a temporary would
// leave it dangling.
VehicleWeaponsAmmo FilledFor(const VehicleUpgrades& anUpgrades) {
    VehicleWeaponsAmmo ammo;
    ammo.vehicleUpgrades = &anUpgrades;
    ammo.Reload();
    return ammo;
}

}  // namespace

TEST(VehicleWeaponsAmmo, ReloadSizesThePoolsByTheUpgrades) {
    // A pool holds 100 units for the slot in use and 100 more per level: level 2 gives 300 units,
    // shown as 2 full slots beside the current one. The secondary pool is two and a half times as
    // large, here 750.
    const struct { int level, units, slots; } cases[] = {{0, 100, 0}, {2, 300, 2}, {3, 400, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        VehicleUpgrades upgrades;
        upgrades.primary = {c.level, 3};
        upgrades.secondary = {c.level, 3};
        const VehicleWeaponsAmmo ammo = FilledFor(upgrades);
        EXPECT_EQ(ammo.primaryAmmo, c.units);
        EXPECT_EQ(ammo.sourcePrimaryAmmo, c.units);
        EXPECT_EQ(ammo.primaryAmmoSlots, c.slots);
        EXPECT_FLOAT_EQ(ammo.primaryAmmoAsPercentage, 1.0f);
        EXPECT_EQ(ammo.secondaryAmmo, c.units * 250 / 100);
    }
}

// With weapons off for the run nothing ever set the pools up; the reload key must not reach for an owner.
TEST(VehicleWeaponsAmmo, ReloadWithoutAnOwnerChangesNothing) {
    VehicleWeaponsAmmo ammo;
    ammo.primaryAmmo = 7;
    ammo.Reload();
    EXPECT_EQ(ammo.primaryAmmo, 7);
    EXPECT_EQ(ammo.secondaryAmmo, 0);
}

TEST(VehicleWeaponsAmmo, ShowsFullSlotsBesideTheCurrentOne) {
    // A secondary slot holds 250. 251 less 1 leaves exactly one full slot, which counts as the
    // current one, so none stand beside it; 252 less 1 leaves 251, one full slot and 1/250 = 0.004
    // of the next. A refused shot takes nothing and leaves the display at its initial zeros, while
    // a cost equal to the pool is allowed and empties it.
    const struct {
        int before, cost;
        bool fired;
        int left, slots;
        float fill;
    } cases[] = {{251, 1, true, 250, 0, 1.0f},
                 {252, 1, true, 251, 1, 0.004f},
                 {3, 5, false, 3, 0, 0.0f},
                 {5, 5, true, 0, 0, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        VehicleWeaponsAmmo ammo;
        ammo.secondaryAmmo = c.before;
        EXPECT_EQ(ammo.CanFire(Weapons::Types::Secondary, c.cost), c.fired);
        EXPECT_EQ(ammo.secondaryAmmo, c.left);
        EXPECT_EQ(ammo.GetAmmo(Weapons::Types::Secondary), c.left);
        EXPECT_EQ(ammo.secondaryAmmoSlots, c.slots);
        EXPECT_FLOAT_EQ(ammo.secondaryAmmoAsPercentage, c.fill);
    }
}

// Special weapons are refused and report 0 even with both pools filled, and the refusal must not
// charge either pool.
TEST(VehicleWeaponsAmmo, SpecialWeaponsNeverDrawOnThePools) {
    VehicleWeaponsAmmo ammo;
    ammo.primaryAmmo = ammo.secondaryAmmo = 100;
    EXPECT_FALSE(ammo.CanFire(Weapons::Types::Special, 1));
    EXPECT_EQ(ammo.GetAmmo(Weapons::Types::Special), 0);
    EXPECT_EQ(ammo.primaryAmmo, 100);
    EXPECT_EQ(ammo.secondaryAmmo, 100);
}

TEST(VehicleWeaponsRanges, AVehicleWithoutWeaponsHasZeroRanges) {
    VehicleWeapons weapons;
    // Ranges are still written as pairs of zeros, not left as empty lists, so both ends can be
    // read when nothing is mounted.
    weapons.ranges.Get(weapons);
    weapons.availability.Get(weapons);
    EXPECT_EQ(weapons.ranges.primary, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(weapons.ranges.special, (std::vector<float>{0.0f, 0.0f}));
    EXPECT_EQ(weapons.ranges.minMax, (std::array<float, 2>{0.0f, 0.0f}));
    EXPECT_EQ(weapons.availability.defensive, 0);
}
