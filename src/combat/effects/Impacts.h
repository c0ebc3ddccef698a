#pragma once

#include <string>

#include "combat/damage/HitData.h"

// An entry of the shared section "Impacts".
struct ImpactData {
    std::string prefab = "None";
    std::string sound = "None";  // with its folder; Base_N is one of Base1 to BaseN
    std::string decal = "None";
    float scaleMultiplier = 1.0f;
    bool lookAt = false;  // along the surface's normal
    FIELDS(ImpactData, prefab, sound, decal, scaleMultiplier, lookAt)
};

// The puff that a bullet leaves where it hits. It moves with the object that was hit.
class Impacts {
public:
    static void Initialize() { initialized = true; }
    static void Reset() { initialized = false; }

    // None for an unknown name. Unless `aDelete` is set, the caller must give the effect back to its pool.
    static Handle<SceneObject> Create(const std::string& anImpact, const HitData& aHitData,
                                      bool aDelete = true);
    static Handle<SceneObject> Create(const ImpactData& anImpactData, const HitData& aHitData, bool aDelete);
    // Explosions name their scorch marks, but the game places none.
    static void CreateExplosionDecal(const std::string& aDecal, Vector3 aPosition, Vector3 aDirection,
                                     float aScale);

    static inline bool initialized = false;
};
