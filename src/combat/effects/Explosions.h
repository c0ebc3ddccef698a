#pragma once

#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

struct DestructibleData;
class SceneObject;

// An entry of the shared section "Explosions".
struct ExplosionData {
    std::string prefab = "None";  // with none there is no sound, shake or flash either
    std::string decal = "None";
    float size = 1.0f;           // scales the light flash
    std::string sound = "None";  // below "General/"; Base_N is one of Base1 to Base(N-1)
    float range = 10.0f;         // of the sound
    float shake = 0.0f;
    float scale = 1.0f;
    FIELDS(ExplosionData, prefab, decal, size, sound, range, shake, scale)
};

// Explosions as they are seen, heard and felt: particles, sound, camera shake and a flash of light.
class Explosions {
public:
    static void Initialize();
    static void Reset();
    static bool CheckForValentinesDay();

    // Deals no damage: that of the weapon only scales the shake. Raises an error for an unknown name.
    static Handle<SceneObject> Create(const std::string& anExplosion, Vector3 aPosition, Vector3 aDirection,
                                      float aReferenceDamage);
    // Everything is sized by the object, and this one does hurt.
    static Handle<SceneObject> ExplodeDestructible(SceneObject& aReferenceObject,
                                                   const DestructibleData& aDestructibleData);

    static inline bool initialized = false;
    static inline bool hearts = true;  // fire is heart-shaped today
};
