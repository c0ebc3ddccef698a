/*
 * Finds the breakable scenery of a track, keeps the list of it and answers which piece is near a
 * point. Initialize must come first, because it sets the layer and the parent that every
 * DestructibleScript reads while Build creates it. Each script then enters itself through Register
 * and leaves through DeRegister, and the queries walk that same list. Materials are loaded once
 * per surface type and shared until the next Initialize.
 */
#include "challenges/destructibles/Destructibles.h"
#include "engine/base/Enums.h"

#include <algorithm>
#include <cctype>

#include "challenges/destructibles/DestructibleScript.h"
#include "challenges/tracks/TrackData.h"
#include "engine/base/Log.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/scene/LayerMask.h"
#include "engine/scene/Scene.h"
#include "foundation/Data.h"
#include "foundation/Loader.h"
#include "foundation/Utils.h"

namespace {

// The scene names carry a three-character number after the key.
constexpr size_t suffixLength = 3;

const Dictionary& Section() {
    return Data::shared.At("Destructibles").d();
}

// Keeps the candidate that aBetter accepts, given its distance and the best so far. The best
// starts at infinity, so the first acceptable one wins whatever its distance, and the result is
// null when none is accepted. Entries on their way out may still be listed and are passed over.
template <class Better>
Handle<DestructibleScript> Best(Vector3 aPosition, Better aBetter) {
    Handle<DestructibleScript> best;
    float bestDistance = infinity;
    for (const Handle<DestructibleScript>& destructible : Destructibles::allDestructibles) {
        if (!destructible || destructible->Destroyed() || destructible->TaggedForDestruction()) continue;
        const float distance = (destructible->Object().Position() - aPosition).Length();
        if (aBetter(*destructible, distance, bestDistance)) {
            best = destructible;
            bestDistance = distance;
        }
    }
    return best;
}

}  // namespace

void Destructibles::Initialize() {
    layer = LayerNamed("Destructibles");
    allDestructibles.clear();
    parentObject = Utils::FindOrCreate("_Destructibles");
    materials.clear();
    initialized = true;
}

void Destructibles::Reset() {
    if (!initialized) return;
    // Destroys the objects directly: DestroyDestructible would call DeRegister and erase entries
    // from the list under this loop.
    for (auto it = allDestructibles.rbegin(); it != allDestructibles.rend(); ++it)
        if (*it) (*it)->Object().Destroy();
    allDestructibles.clear();
    initialized = false;
}

std::optional<DestructibleData> Destructibles::GetData(const std::string& aKey) {
    const DicEntry* entry = Section().Find(aKey);
    if (!entry) return std::nullopt;
    DestructibleData record = Utils::ParseDictionaryToClass(entry->d(), DestructibleData{});
    record.name = aKey;
    return record;
}

void Destructibles::Build(const TrackData& aTrackData) {
    const Handle<SceneObject> root = Scene::Find(aTrackData.rootName);
    if (!root) {
        Log::Info("[Destructibles] Build(). Something went very wrong!?");
        return;
    }
    // Without the shared static material the colliders keep what they were authored with.
    if (const Asset<PhysicMaterial> staticMaterial = Loader::LoadPhysicMaterial("DefaultStatic_Material")) {
        // Runs before the destructibles below add their own colliders, so it does not reach those.
        for (const Handle<MeshCollider>& collider :
             root->GetAllInChildren<MeshCollider>(SceneObject::Search::IncludeInactive))
            collider->SetMaterial(staticMaterial);
    }

    const int walls = LayerNamed("InvisibleWalls");
    // Works on a copy, because Initialize moves each destructible from this root to parentObject.
    const std::vector<Handle<SceneObject>> children = root->Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        SceneObject& child = **it;
        const std::string& name = child.Name();
        if (name.find("Waypoint") != std::string::npos) continue;
        if (name.find("InvisibleWall") != std::string::npos) child.SetLayer(walls);
        // The length test keeps the subtraction below from wrapping around and leaves at least one
        // character for the key. Only the last character is checked for a digit: Crate007 has
        // eight characters, so its first five, Crate, are looked up. A name without an entry stays
        // plain scenery.
        if (name.size() <= suffixLength || !std::isdigit(static_cast<unsigned char>(name.back()))) continue;
        std::optional<DestructibleData> record = GetData(name.substr(0, name.size() - suffixLength));
        if (!record) continue;
        child.Add<DestructibleScript>()->Initialize(std::move(*record));
    }
}

void Destructibles::Register(DestructibleScript& aDestructible) {
    allDestructibles.push_back(&aDestructible);
}

void Destructibles::DeRegister(DestructibleScript& aDestructible) {
    const auto found = std::find_if(
        allDestructibles.begin(), allDestructibles.end(),
        [&](const Handle<DestructibleScript>& anEntry) { return anEntry.Get() == &aDestructible; });
    if (found != allDestructibles.end()) allDestructibles.erase(found);
}

// Wood gives the key ObjectsWood_Material, loaded from Misc. A failed load is cached as null too,
// so it is not tried again until Initialize clears the cache. Callers share the result and must
// copy it before changing it.
Asset<Material> Destructibles::GetMaterial(Types aType) {
    const std::string key = std::string("Objects") + EnumName(aType) + "_Material";
    if (const auto cached = materials.find(key); cached != materials.end()) return cached->second;
    Asset<Material> material = Loader::LoadMaterial("Misc/" + key, true);
    if (material) material->name = key + " Instance";
    materials[key] = material;
    return material;
}

Color Destructibles::GetLightmapColor(Vector3 /*aPosition*/, Color aSourceColor) {
    // Our track scenes bake their light into the ground's vertex colours and carry no light map, so there
    // is no texel to read under the object and the source colour stands.
    return aSourceColor;
}

// Returns the first match in order of registration, not the nearest. Build registers from the last
// child to the first.
Handle<DestructibleScript> Destructibles::GetTargetInRange(float aRange, Vector3 aPosition) {
    for (const Handle<DestructibleScript>& destructible : allDestructibles) {
        if (!destructible || destructible->Destroyed() || destructible->TaggedForDestruction()) continue;
        if ((destructible->Object().Position() - aPosition).Length() <= aRange) return destructible;
    }
    return nullptr;
}

Handle<DestructibleScript> Destructibles::GetClosestTargetInRange(float aRange, Vector3 aPosition) {
    return Best(aPosition, [&](const DestructibleScript&, float aDistance, float aBest) {
        // With range 20 and distances 30, 12 and 12, the first is refused and the third replaces
        // the second.
        return aDistance <= aRange && aDistance <= aBest;
    });
}

Handle<DestructibleScript> Destructibles::GetClosestTarget(Vector3 aPosition) {
    return Best(aPosition,
                [](const DestructibleScript&, float aDistance, float aBest) { return aDistance <= aBest; });
}

Handle<DestructibleScript> Destructibles::GetClosestTargetAutoGuns(Vector3 aPosition,
                                                                   const SceneObject& aReferenceObject) {
    return Best(aPosition, [&](const DestructibleScript& aCandidate, float aDistance, float aBest) {
        // Negative health means indestructible. The distance is taken from aPosition, but lying
        // ahead is judged in the reference object's own space, by more than one unit along its z
        // axis.
        if (aCandidate.data.health < 0.0f) return false;
        const Vector3 local = aReferenceObject.InverseTransformPoint(aCandidate.Object().Position());
        return local.z > 1.0f && aDistance <= aBest;
    });
}

const Dictionary& DestructiblePhysicsData::DataEntry(const std::string& aName) {
    return Data::shared.At("Physics").d().At(aName).d();
}
