/*
 * Mounts weapons on a vehicle and takes them off. Build lets a MountTest check that the mounting
 * point faces the body, then Mount loads and poses the model, adds its behaviour and enters it in
 * the list of its type and in the location data. Destroy clears those entries before the weapon
 * itself goes. Both finish by refreshing the vehicle's summaries, while GetUnlockedWeapons reads
 * only the shared data.
 */
#include "combat/weapons/Weapons.h"

#include "combat/weapons/WeaponScript.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/Data.h"
#include "foundation/Extensions.h"
#include "foundation/Layers.h"
#include "foundation/Loader.h"
#include "foundation/Utils.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"

namespace {

// A mounting point lies within this of the body's surface, its up axis pointing into the body.
constexpr float mountReach = 5.0f;

// While a weapon is mounted, the vehicle's own collider and body must neither be hit by the mount test nor
// move. This puts them back however the build ends.
class MountTest {
public:
    // The probe is a temporary collider with the model's own mesh, so the test measures against
    // the visible body. A vehicle may lack the collider or the rigid body; each is then left out.
    explicit MountTest(VehicleScript& aVehicleScript) : vehicleScript(aVehicleScript) {
        SceneObject& model = *aVehicleScript.vehicle;
        probe = model.Add<MeshCollider>();
        if (const Handle<MeshRenderer> renderer = model.Get<MeshRenderer>()) probe->SetMesh(renderer->mesh);
        ownCollider = aVehicleScript.Object().Get<MeshCollider>();
        if (ownCollider) ownCollider->SetEnabled(false);
        if (aVehicleScript.rigidBody) aVehicleScript.rigidBody->SetKinematic(true);
    }
    // A copy would run the destructor a second time and restore the vehicle while the first test
    // still needs it.
    MountTest(const MountTest&) = delete;
    MountTest& operator=(const MountTest&) = delete;

    ~MountTest() {
        // The probe goes before the vehicle's own collider returns, so the two are not enabled
        // together.
        if (probe) probe->DestroyNow();
        if (ownCollider) ownCollider->SetEnabled(true);
        if (const Handle<RigidBody> body = vehicleScript.rigidBody) {
            // The former state is not remembered: a "Horse" ends up kinematic and every other
            // vehicle does not.
            body->SetKinematic(vehicleScript.data.vehicle == "Horse");
        }
    }

    bool Reaches(const SceneObject& aDummy) const {
        const Vector3 up = aDummy.Up();
        // Starting one unit behind the dummy lets a point that sits on the surface, or slightly
        // inside it, still hit. With a reach of 5 the ray ends 4 units ahead of the dummy.
        return static_cast<bool>(probe->RayCast(Ray(aDummy.Position() - up, up), mountReach));
    }

private:
    VehicleScript& vehicleScript;
    Handle<MeshCollider> probe;
    Handle<MeshCollider> ownCollider;
};

Weapons::Types TypeOf(const WeaponScript& aWeaponScript) {
    return aWeaponScript.data.type;
}

VehicleWeapons::Mounted* ListOf(VehicleWeapons& aWeapons, Weapons::Types aType) {
    switch (aType) {
        case Weapons::Types::Primary: return &aWeapons.primaryWeapons;
        case Weapons::Types::Secondary: return &aWeapons.secondaryWeapons;
        case Weapons::Types::Special: return &aWeapons.specialWeapons;
    }
    // Reached only by a value outside the enum; callers check for null.
    return nullptr;
}

void RefreshSummaries(VehicleWeapons& aWeapons) {
    aWeapons.availability.Get(aWeapons);
    aWeapons.ranges.Get(aWeapons);
}

// Gives none if the resource does not load or has no weapon behaviour. In the second case the
// model stays on the vehicle but enters no list.
Handle<WeaponScript> Mount(VehicleScript& aVehicleScript, const std::string& aWeaponName,
                           SceneObject& aDummy) {
    const Handle<SceneObject> weapon = Loader::LoadSceneObject("Weapons/" + aWeaponName + "_Prefab");
    if (!weapon) return nullptr;
    weapon->GetOrAdd<MotionBlurObject>();
    SceneObjectExtensions::SetLayerRecursively(weapon, Layers::Vehicles);
    weapon->SetPosition(aDummy.Position());
    // Faces the weapon along the vehicle's forward axis. The dummy's up points into the body, so
    // its reverse stands the weapon outwards. The position must be set before, since the point to
    // look at is counted from it.
    weapon->LookAt(weapon->Position() + aVehicleScript.vehicle->Forward(), -aDummy.Up());
    weapon->SetParent(aVehicleScript.weapons.weaponsParent);

    // A weapon without a behaviour of its name stays on as a bare model.
    const ComponentClass* type = Utils::GetType(aWeaponName + "Script");
    const Handle<WeaponScript> weaponScript = type ? type->AddTo(*weapon).As<WeaponScript>() : nullptr;
    if (!weaponScript) return nullptr;
    // Must come before the lists are chosen, because it loads the data that TypeOf reads.
    weaponScript->Initialize(aVehicleScript, aWeaponName);

    VehicleWeapons& weapons = aVehicleScript.weapons;
    if (VehicleWeapons::Mounted* list = ListOf(weapons, TypeOf(*weaponScript))) list->push_back(weaponScript);
    // Changes only this weapon's copy of the data: an AI's special weapon counts as defensive,
    // whatever role its entry gives.
    if (TypeOf(*weaponScript) == Weapons::Types::Special && aVehicleScript.data.isAI) {
        weaponScript->data.role = Weapons::Roles::Defensive;
    }
    const VehicleWeaponsLocationData* entry = weapons.AddToLocationData(weaponScript, &aDummy);
    // While the weapon selection panel is active, a rear weapon is rolled half a turn. There may
    // be no location entry for the dummy.
    if (entry && entry->location == "rear" && Interface::IsPanelActive("WeaponSelect")) {
        weapon->TurnBy({0.0f, 0.0f, 180.0f});
    }
    return weaponScript;
}

}  // namespace

Handle<WeaponScript> Weapons::Build(VehicleScript& aVehicleScript, const std::string& aWeaponName,
                                    SceneObject* aDummy) {
    Log::Info("[Weapons] Build(). Building: {}", aWeaponName);
    if (!aDummy) {
        Log::Info("[Weapons] Build(). No dummy.");
        return nullptr;
    }
    Handle<WeaponScript> weaponScript;
    {
        // The inner block ends the test early, so the vehicle has its collider and body back
        // before the summaries are refreshed.
        const MountTest test(aVehicleScript);
        if (test.Reaches(*aDummy)) {
            weaponScript = Mount(aVehicleScript, aWeaponName, *aDummy);
        } else {
            Log::Warning("[Weapons] Build(). NO HIT. Weapon was {}. Vehicle was {}. Location was {}",
                         aWeaponName, aVehicleScript.data.vehicle, aDummy->Name());
        }
    }
    RefreshSummaries(aVehicleScript.weapons);
    return weaponScript;
}

// The weapon must live until the end: its type picks the list, and its address finds the entries
// to clear. A location keeps its place in weaponLocations and only loses its weapon.
void Weapons::Destroy(VehicleScript& aVehicleScript, WeaponScript& aWeaponScript) {
    VehicleWeapons& weapons = aVehicleScript.weapons;
    for (VehicleWeaponsLocationData& location : weapons.weaponLocations) {
        if (location.weaponScript.Get() == &aWeaponScript) location.weaponScript = nullptr;
    }
    if (VehicleWeapons::Mounted* list = ListOf(weapons, TypeOf(aWeaponScript))) {
        std::erase_if(*list,
                      [&](const Handle<WeaponScript>& aMounted) { return aMounted.Get() == &aWeaponScript; });
    }
    aWeaponScript.DestroyWeapon();
    RefreshSummaries(weapons);
}

std::vector<std::string> Weapons::GetUnlockedWeapons(int aLevel) {
    std::vector<std::string> unlocked;
    for (const auto& [key, entry] : Data::shared.At("Weapons").d()) {
        const int level = entry.d().At("level").i();
        // With entries of level 0, 2 and 5, a level of 3 unlocks only the second.
        if (level > 0 && level <= aLevel) unlocked.push_back(key);
    }
    return unlocked;
}
