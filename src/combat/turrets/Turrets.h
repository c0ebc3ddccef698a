#pragma once

#include <string>
#include <vector>

#include "combat/damage/HitData.h"

class TurretScript;

// Deploys turrets by their key in the shared section "Turrets" and keeps the list of those that stand.
class Turrets {
public:
    static void Initialize();
    static void Reset();

    // None for an unknown type. The direction becomes the turret's up axis, and the sender's vehicle its
    // owner.
    static Handle<TurretScript> AddTurret(const std::string& aType, Vector3 aPosition, Vector3 aDirection,
                                          const HitData& aHitData, SceneObject* aTarget = nullptr,
                                          SceneObject* aSender = nullptr);
    static void SetActive(bool aState);

    static inline std::vector<Handle<TurretScript>> allTurrets;
    static inline Handle<SceneObject> parentObject;
    static inline bool initialized = false;
};
