#pragma once

#include <optional>
#include <string>
#include <vector>

#include "challenges/destructibles/DestructibleData.h"
#include "engine/base/Strings.h"
#include "engine/math/Color.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Handle.h"

class DestructibleScript;
struct Material;
class SceneObject;
struct TrackData;

// A track's breakable scenery. A direct child of the track's root becomes a destructible when its name is a
// key of the shared section "Destructibles" followed by three digits.
class Destructibles {
public:
    using Types = DestructibleTypes;
    using CollisionEffects = DestructibleCollisionEffects;
    using DeathEffects = DestructibleDeathEffects;

    static void Initialize();
    static void Build(const TrackData& aTrackData);
    static void Reset();

    // A fresh record of that key, or none when the section has no such entry.
    static std::optional<DestructibleData> GetData(const std::string& aKey);
    static void Register(DestructibleScript& aDestructible);
    static void DeRegister(DestructibleScript& aDestructible);

    static Asset<Material> GetMaterial(Types aType);
    // The baked light on the ground below, or the source colour where the ground has no light map.
    static Color GetLightmapColor(Vector3 aPosition, Color aSourceColor);

    // The queries skip what is destroyed. Of two that are equally near, the later one is taken.
    static Handle<DestructibleScript> GetTargetInRange(float aRange, Vector3 aPosition);
    static Handle<DestructibleScript> GetClosestTargetInRange(float aRange, Vector3 aPosition);
    static Handle<DestructibleScript> GetClosestTarget(Vector3 aPosition);
    // Only what can be destroyed and lies ahead of the reference object.
    static Handle<DestructibleScript> GetClosestTargetAutoGuns(Vector3 aPosition,
                                                               const SceneObject& aReferenceObject);

    static inline int layer = 0;
    static inline std::vector<Handle<DestructibleScript>> allDestructibles;
    static inline Handle<SceneObject> parentObject;
    static inline bool initialized = false;

private:
    static inline StringMap<Asset<Material>> materials;
};
