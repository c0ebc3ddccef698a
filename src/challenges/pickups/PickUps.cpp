/*
 * Turns a track's named markers into pickups and pays out their rewards. Initialize sets the layer
 * and the parent object that building relies on, so it must precede Build and BuildCustom; both
 * pass their markers to BuildFrom, which looks up each key in the shared data, loads the prefab
 * and attaches a PickUpScript. Those scripts call Reward when taken. Reset destroys what is left
 * and needs a new Initialize before the next build.
 */
#include "challenges/pickups/PickUps.h"
#include "engine/base/Enums.h"

#include "challenges/Achievements.h"
#include "challenges/Challenges.h"
#include "challenges/pickups/PickUpScript.h"
#include "challenges/tracks/TrackData.h"
#include "engine/base/Log.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "foundation/Data.h"
#include "foundation/Loader.h"
#include "foundation/User.h"
#include "foundation/Utils.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

constexpr LayerMask groundMask = 1;
constexpr std::string_view markerTag = "Pickup";
constexpr int cashAmount = 1000;

float GroundRayLength(int aTrackNumber) {
    if (aTrackNumber == 1) return 20.0f;
    if (aTrackNumber == 8) return 30.0f;
    return 15.0f;
}

// Whether the challenge offers this package: its number, and only until it has been found once.
bool OffersPackage(std::string_view aHead) {
    const UserChallengeProgress* record = Challenges::GetUserProgress();
    // Without a progress record no package is offered at all.
    if (!record || record->hiddenPackage) return false;
    // BuildFrom has already checked the length, so there is a last character to read.
    const char digit = aHead.back();
    if (digit < '0' || digit > '9') {
        Log::Error("[PickUps] Build(). The package marker {} carries no number", aHead);
        return false;
    }
    return digit - '0' == Challenges::currentChallengeData.hiddenPackage;
}

// With aRaised the ray starts buildOffsetY above the marker, otherwise at the marker itself. A
// marker that fails a check is skipped and the rest are still built.
void BuildFrom(const SceneObject& aMarkerParent, bool aRaised, float aRayLength) {
    for (const Handle<SceneObject>& marker : aMarkerParent.Children()) {
        const std::string& name = marker->Name();
        if (name.find(markerTag) == std::string::npos) continue;
        // "PickupNitro1_left" gives "PickupNitro1"; without an underscore the whole name is taken.
        const std::string_view head = std::string_view(name).substr(0, name.find('_'));
        // The tag has 6 characters, so at least 8 are needed to leave room for a key and the
        // digit.
        if (head.size() <= markerTag.size() + 1 || !head.starts_with(markerTag)) {
            Log::Error("[PickUps] Build(). {} is no pickup marker", name);
            continue;
        }
        if (head.find("HiddenPackage") != std::string_view::npos && !OffersPackage(head)) continue;
        // Cuts off the tag and the last digit: from "PickupNitro1", 12 - 6 - 1 = 5 characters
        // remain, "Nitro".
        const std::string key(head.substr(markerTag.size(), head.size() - markerTag.size() - 1));
        const DicEntry* entry = Data::shared.At("PickUps").d().Find(key);
        if (!entry) {
            Log::Error("[PickUps] Build(). No pickup is called {} (marker {})", key, name);
            continue;
        }
        PickUpData data = Utils::ParseDictionaryToClass(entry->d(), PickUpData{});
        // Keeps the full wait, because the script counts respawnTime itself down.
        data.sourceRespawnTime = data.respawnTime;

        const Handle<SceneObject> pickUp =
            Loader::LoadSceneObject("PickUps/Pickup" + data.prefab + "_Prefab");
        if (!pickUp) continue;
        const Vector3 from = marker->Position() + (aRaised ? Vector3::up * data.buildOffsetY : Vector3{});
        const RayHit hit = Physics::RayCast(Ray(from, Vector3::down), aRayLength, groundMask);
        // Where the ray finds no ground the marker's own position serves as the base. With ground
        // at height 2 and an offset of 1.3 the item floats at 3.3.
        const Vector3 base = hit ? hit.point : marker->Position();
        pickUp->SetParent(PickUps::parentObject);
        pickUp->SetPosition(base + Vector3::up * data.buildOffsetY);
        const Handle<PickUpScript> script = pickUp->Add<PickUpScript>();
        // data is moved from here and must not be read afterwards.
        script->Initialize(std::move(data));
        PickUps::allPickUps.push_back(script);
    }
}

}  // namespace

void PickUps::Initialize() {
    layer = LayerNamed("PickUps");
    allPickUps.clear();
    parentObject = Utils::FindOrCreate("_PickUps");
    initialized = true;
}

void PickUps::Reset() {
    if (!initialized) return;
    // Destroys the objects directly: DestroyPickUp would erase entries from the list during this
    // loop. Pickups already gone are skipped.
    for (auto it = allPickUps.rbegin(); it != allPickUps.rend(); ++it)
        if (*it) (*it)->Object().Destroy();
    allPickUps.clear();
    initialized = false;
}

void PickUps::Build(const TrackData& aTrackData) {
    if (!aTrackData.gameObject) return;
    BuildFrom(*aTrackData.gameObject, true, GroundRayLength(aTrackData.trackNumber));
}

void PickUps::BuildCustom() {
    Log::Info("[PickUps] BuildCustom().");
    const Handle<SceneObject> markers = Scene::Find("Pickups");
    if (!markers) {
        Log::Error("[PickUps] BuildCustom(). The track has no Pickups");
        return;
    }
    // Moves the shared parent under the markers' parent before BuildFrom hangs the pickups on it.
    parentObject->SetParent(markers->Parent());
    BuildFrom(*markers, false, 15.0f);
}

// Applies the effect only. Hiding or destroying the pickup is left to
// PickUpScript::OnTriggerEnter, which calls this first.
void PickUps::Reward(VehicleScript& aVehicleScript, const PickUpData& aPickUpData) {
    Log::Info("[PickUps] Reward(). PickUp reward: {}", EnumName(aPickUpData.type));
    switch (aPickUpData.type) {
        case Types::Nitro:
            aVehicleScript.Nitro();
            Interface::ShowStatus("Nitro");
            break;
        case Types::Cash:
            aVehicleScript.race.money += cashAmount;
            Interface::ShowStatus("Cash");
            break;
        case Types::Repair:
            aVehicleScript.Repair();
            Interface::ShowStatus("Repair");
            break;
        case Types::Ammo:
            aVehicleScript.Reload();
            Interface::ShowStatus("Ammo");
            break;
        case Types::HiddenPackage:
            // The challenge's own record: a daily's slot for a daily, never a campaign challenge's.
            if (UserChallengeProgress* record = Challenges::GetUserProgress()) record->hiddenPackage = true;
            Interface::ShowStatus("HiddenPackage");
            Achievements::UpdateAchievement("WHERE'S WALDO?");
            // Checked after the update, so that the package just found is taken into account. The
            // car is given and the user saved only if the check succeeds.
            if (Achievements::CheckAchievement("WHERE'S WALDO?")) {
                Vehicles::Reward(Vehicles::Cars::Jester);
                User::Save();
            }
            break;
        case Types::Horse:
            Vehicles::Reward(Vehicles::Cars::Horse);
            Interface::ShowStatus("Horse");
            User::Save();
            break;
        default: break;
    }
}
