#include "vehicles/weapons/VehicleWeapons.h"

#include <algorithm>
#include <array>

#include "combat/weapons/WeaponScript.h"
#include "foundation/Extensions.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"

namespace {

constexpr int maxPointsPerLocation = 10;
constexpr std::array locations{"front", "rear", "left", "right", "top", "bottom", "special"};

// The seven lists in location order.
std::array<std::vector<std::string>*, locations.size()> ListsOf(VehicleWeapons& aWeapons) {
    return {&aWeapons.front, &aWeapons.rear,   &aWeapons.left,   &aWeapons.right,
            &aWeapons.top,   &aWeapons.bottom, &aWeapons.special};
}

std::string PointName(const std::string& aModel, std::string_view aLocation, int aNumber) {
    return aModel + StringExtensions::FirstCharToUpper(aLocation) + "Weapon" + std::to_string(aNumber) +
           "_Dummy";
}

template <class Action>
void ForEachMounted(const VehicleWeapons& aWeapons, Action anAction) {
    for (const auto* list :
         {&aWeapons.primaryWeapons, &aWeapons.secondaryWeapons, &aWeapons.specialWeapons}) {
        for (const Handle<WeaponScript>& mounted : *list) {
            if (WeaponScript* weapon = mounted.Get()) anAction(*weapon);
        }
    }
}

}  // namespace

void VehicleWeapons::Initialize(VehicleScript& aVehicleScript) {
    primaryWeapons.clear();
    secondaryWeapons.clear();
    specialWeapons.clear();
    availability = {};
    ranges = {};
    ammo = {};
    ammo.Initialize(aVehicleScript);

    const Handle<SceneObject> model = aVehicleScript.vehicle;
    const Handle<SceneObject> root = model->Parent();
    weaponsParent = SceneObject::Create("Weapons");
    TransformExtensions::ResetToParent(weaponsParent, model);

    weaponLocations.clear();
    for (const char* location : locations) {
        for (int n = 1; n <= maxPointsPerLocation; ++n) {
            const Handle<SceneObject> point =
                Utils::FindChild(root, PointName(aVehicleScript.data.vehicle, location, n));
            if (!point) break;
            weaponLocations.push_back({location, point, nullptr});
        }
    }

    const auto lists = ListsOf(*this);
    for (size_t l = 0; l < locations.size(); ++l) {
        const std::vector<std::string> names = *lists[l];  // the factory may rewrite the lists
        for (size_t i = 0; i < names.size(); ++i) {
            if (names[i] == "None") continue;
            SceneObject* point = nullptr;
            int count = 0;
            for (const VehicleWeaponsLocationData& entry : weaponLocations) {
                if (entry.location == locations[l] && ++count == static_cast<int>(i) + 1) point = entry.dummy;
            }
            Weapons::Build(aVehicleScript, names[i], point);
        }
    }
    hasWeapons = HasWeapons();
}

void VehicleWeapons::Update(bool aPrimary, bool aSecondary, bool aSpecial) {
    if (!enabled) return;
    // Copies, since a weapon may take itself off while it fires.
    for (const Handle<WeaponScript>& weapon : Mounted(primaryWeapons))
        if (weapon) weapon.Get()->Fire(aPrimary);
    for (const Handle<WeaponScript>& weapon : Mounted(secondaryWeapons))
        if (weapon) weapon.Get()->Fire(aSecondary);
    for (const Handle<WeaponScript>& weapon : Mounted(specialWeapons))
        if (weapon) weapon.Get()->Fire(aSpecial);
}

void VehicleWeapons::Reset() {
    ForEachMounted(*this, [](WeaponScript& aWeapon) { aWeapon.Reset(); });
}

void VehicleWeapons::SetEnabled(bool aState) {
    enabled = aState;
    if (!aState) Reset();
}

void VehicleWeapons::Reload() {
    ammo.Reload();
}

VehicleWeaponsLocationData* VehicleWeapons::AddToLocationData(WeaponScript* aWeaponScript,
                                                              const SceneObject* aDummy) {
    for (VehicleWeaponsLocationData& entry : weaponLocations) {
        if (entry.dummy.Get() != aDummy) continue;
        entry.weaponScript = aWeaponScript;
        return &entry;
    }
    return nullptr;
}

void VehicleWeapons::StoreWeaponsToLists() {
    const auto lists = ListsOf(*this);
    for (size_t l = 0; l < locations.size(); ++l) {
        std::vector<std::string> names;
        for (const VehicleWeaponsLocationData& entry : weaponLocations) {
            if (entry.location != locations[l]) continue;
            const WeaponScript* weapon = entry.weaponScript.Get();
            names.push_back(weapon ? weapon->data.key : "None");
        }
        *lists[l] = std::move(names);
    }
}

bool VehicleWeapons::HasWeapon(std::string_view aWeapon) const {
    for (const auto* list : {&front, &rear, &left, &right, &top, &bottom, &special}) {
        if (std::ranges::find(*list, aWeapon) != list->end()) return true;
    }
    return false;
}

bool VehicleWeapons::HasWeapons() const {
    return !primaryWeapons.empty() || !secondaryWeapons.empty() || !specialWeapons.empty();
}

void VehicleWeapons::Clone(const VehicleWeapons& aSourceObject) {
    front = aSourceObject.front;
    rear = aSourceObject.rear;
    left = aSourceObject.left;
    right = aSourceObject.right;
    top = aSourceObject.top;
    bottom = aSourceObject.bottom;
    special = aSourceObject.special;
}
