/*
 * Builds each model of the vehicle enum high above the track, checks the parts, resources and data
 * entries that go by its name, then tries the weapons on its mounting points. CheckVehicles drives
 * this: a ModelCheck reads the authored prefab, MountEverything works on the live vehicle, and
 * both write to the same Findings. A failed check does not end the pass, so one run can name
 * several problems of a model. The vehicle has to stand until its weapons have been tried; after
 * that it is destroyed, a frame is stepped and the logged problems are collected under its name.
 */
#include <fmt/core.h>

#include "challenges/Challenges.h"
#include "combat/weapons/WeaponScript.h"
#include "combat/weapons/Weapons.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/base/Enums.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "foundation/Data.h"
#include "foundation/Loader.h"
#include "interface/Interface.h"
#include "playtest/ContentCommand.h"
#include "playtest/Session.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// Far above the track, so that no vehicle under test meets another or the scenery.
const Vector3 testStand{0.0f, 400.0f, 0.0f};
// Skins count from 1 and the limit is inclusive, so 1 asks for Skin1 alone.
constexpr int skinsWanted = 1;
const char* const horseClips[] = {"HorseIdle", "HorseWalk", "HorseTrot", "HorseGallop", "HorseAirborne"};

// Looks one level down only and returns the first match, or null: a part nested deeper counts as
// missing.
Handle<SceneObject> DirectChild(const SceneObject& aParent, const std::string& aName) {
    for (const Handle<SceneObject>& child : aParent.Children())
        if (child->Name() == aName) return child;
    return nullptr;
}

// Holds references, not copies, so the name, the root's owner and the findings must outlive it.
struct ModelCheck {
    const std::string& model;
    const SceneObject& root;
    Findings& findings;

    // Records a failure and returns, so the checks after it still run. `aWhat` often views a
    // temporary string that ends with the calling statement.
    void Need(bool aHolds, std::string_view aWhat) const {
        if (!aHolds) findings.Add(model, aWhat);
    }
    void NeedDirectChild(const std::string& aName) const {
        Need(DirectChild(root, aName) != nullptr, fmt::format("has no direct child {}", aName));
    }
    void NeedDescendant(const std::string& aName) const {
        Need(root.FindDescendant(aName) != nullptr, fmt::format("has no part {}", aName));
    }

    void Car() const {
        const Handle<SceneObject> body = DirectChild(root, model);
        Need(body && body->Get<MeshRenderer>(), fmt::format("has no body {} with a mesh", model));
        for (const char* wheel : {"Wheel_LF", "Wheel_RF"}) {
            const Handle<SceneObject> found = DirectChild(root, model + wheel);
            Need(found && found->Get<MeshRenderer>(),
                 fmt::format("has no wheel {}{} with a mesh", model, wheel));
        }
        NeedDirectChild(model + "Smoke_Dummy");
        // The collision shape is a resource apart from the prefab. A shape that fails to load and
        // one without its proxy give the same finding.
        const Handle<SceneObject> shape = Resources::LoadObject("3D/Cars/" + model);
        Need(shape && shape->FindDescendant(model + "Proxy"),
             fmt::format("has no collision shape 3D/Cars/{} with {}Proxy", model, model));
    }

    void Horse() const {
        NeedDirectChild("Horse");
        for (const char* part : {"HorseMedium", "HorseMedium Bip", "HorseMedium Spine", "HorseSmoke_Dummy"})
            NeedDescendant(part);
        // Without this part or its player, `player` stays null and each of the five clips is
        // reported missing as well.
        const Handle<SceneObject> skinned = root.FindDescendant("HorseMedium");
        const Handle<AnimationPlayer> player = skinned ? skinned->Get<AnimationPlayer>() : nullptr;
        for (const char* clip : horseClips) {
            const bool has = player && std::ranges::any_of(player->clips, [&](const AnimationClip& aClip) {
                                 return aClip.name == clip;
                             });
            Need(has, fmt::format("has no clip {}", clip));
        }
    }

    void Shared(const VehicleData& aData) const {
        const Handle<SceneObject> wreck = Resources::LoadObject("Prefabs/Debris/" + model + "Debris_Prefab");
        Need(wreck && DirectChild(*wreck, model + "Destroyed"),
             fmt::format("has no wreck Prefabs/Debris/{}Debris_Prefab with {}Destroyed", model, model));
        // An override replaces the model's name in the texture path: with the override "Red", skin
        // 1 is looked for as Cars/Diffuse/RedSkin1_Texture.
        const std::string paint =
            aData.general.textureOverride.empty() ? model : aData.general.textureOverride;
        for (int skin = 1; skin <= skinsWanted; ++skin) {
            const std::string texture = fmt::format("Cars/Diffuse/{}Skin{}_Texture", paint, skin);
            Need(Loader::LoadTexture(texture) != nullptr, fmt::format("has no paint Textures/{}", texture));
        }
        Need(Interface::vehicleSprites && Interface::vehicleSprites->Find(model),
             fmt::format("has no portrait sprite {}", model));
        // Checked in the garage, where every vehicle that the player owns stands in its container.
        const int slot = aData.general.container;
        // A negative slot means that no container is needed; slot 0 still asks for Container0.
        Need(slot < 0 || Scene::Find("Container" + std::to_string(slot)) != nullptr,
             fmt::format("has no container Container{} in the garage", slot));
        const DicEntry* cameras = Data::shared.Find("Cameras");
        for (const std::string& set : {model, model + "Backward"})
            Need(cameras && cameras->d().Find(set), fmt::format("has no camera set {}", set));
    }
};

// Pairs each weapon's key with the locations it lists. An entry without "location" is left out,
// but one with an empty list stays in and is counted, though it fits nowhere.
std::vector<std::pair<std::string, std::vector<std::string>>> MountableWeapons() {
    std::vector<std::pair<std::string, std::vector<std::string>>> weapons;
    const DicEntry* section = Data::shared.Find("Weapons");
    if (!section) return weapons;
    for (const auto& [key, entry] : section->d()) {
        const DicEntry* location = entry.d().Find("location");
        if (!location) continue;
        std::vector<std::string> fits;
        for (const DicEntry& place : location->l()) fits.push_back(place.s());
        weapons.emplace_back(key, std::move(fits));
    }
    return weapons;
}

// A special weapon is made for the vehicle that carries it, and needs its parts; the others fit any point
// of their locations.
bool Fits(const VehicleScript& aVehicle, const std::string& aWeapon, const std::vector<std::string>& someFits,
          const std::string& aLocation) {
    if (std::ranges::find(someFits, aLocation) == someFits.end()) return false;
    const std::vector<std::string>& own = aVehicle.data.weapons.special;
    // The vehicle's own list matters on "special" points alone: a weapon that lists another
    // location too still fits there without being in it.
    return aLocation != "special" || std::ranges::find(own, aWeapon) != own.end();
}

// Tries one weapon at a time on each fitting point. A weapon that the vehicle came with is removed
// and not put back, so the vehicle is of no further use for checks of its own armament.
void MountEverything(VehicleScript& aVehicle, Findings& someFindings) {
    for (const auto& [weapon, fits] : MountableWeapons()) {
        for (size_t index = 0; index < aVehicle.weapons.weaponLocations.size(); ++index) {
            VehicleWeaponsLocationData& point = aVehicle.weapons.weaponLocations[index];
            if (!point.dummy || !Fits(aVehicle, weapon, fits, point.location)) continue;
            // Clears the point first, so that the build starts from an empty mount.
            if (const Handle<WeaponScript> old = point.weaponScript) Weapons::Destroy(aVehicle, *old);
            const std::string dummy = point.dummy->Name();
            const Handle<WeaponScript> built = Weapons::Build(aVehicle, weapon, point.dummy.Get());
            if (!built) {
                someFindings.Add(aVehicle.data.vehicle, fmt::format("cannot mount {} on {}", weapon, dummy));
                continue;
            }
            // Taken off at once, so that it is not in place when the next weapon is tried.
            Weapons::Destroy(aVehicle, *built);
        }
    }
}

}  // namespace

int MountableWeaponCount() {
    return static_cast<int>(MountableWeapons().size());
}

// A model counts as built once it has been created, even if its checks fail or throw later.
int CheckVehicles(Session& aSession, Findings& someFindings) {
    int built = 0;
    for (const EnumEntry& entry : EnumEntries<Vehicles::Cars>()) {
        const std::string model = entry.name;
        // The try block covers one model, so a standard exception becomes a finding and the loop
        // goes on to the next.
        try {
            VehicleData data = Vehicles::Get(model);
            SpawnData spawn;
            spawn.position = testStand;
            const Handle<VehicleScript> vehicle = Vehicles::Create(Challenges::currentChallengeData, data,
                                                                   Vehicles::Controller::Empty, spawn, false);
            if (!vehicle) {
                someFindings.Add(model, "was not built");
                continue;
            }
            ++built;
            // The parts as authored: set-up takes some away, such as the wheels' meshes under `noWheels`.
            const Handle<SceneObject> authored =
                Resources::LoadObject("Prefabs/Vehicles/Cars/" + model + "_Prefab");
            // If the prefab does not load, the live vehicle is checked instead, with whatever
            // set-up has changed in it.
            const ModelCheck check{model, authored ? *authored : vehicle->Object(), someFindings};
            model == "Horse" ? check.Horse() : check.Car();
            check.Shared(vehicle->data);
            // Reported here because MountEverything passes silently over an empty list.
            if (vehicle->weapons.weaponLocations.empty()) someFindings.Add(model, "has no mounting points");
            MountEverything(*vehicle, someFindings);
            vehicle->DestroyVehicle();
        } catch (const std::exception& error) {
            someFindings.Add(model, error.what());
        }
        // The step comes before the collecting, so that problems logged during that frame are
        // still filed under this model.
        aSession.Step(Session::frameTime);
        someFindings.Collect(model);
    }
    return built;
}
