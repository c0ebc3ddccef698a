#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/scene/Handle.h"

class SceneObject;

// One blast: an entry of the shared section "AreaDamage", and where it goes off.
struct AreaDamageData {
    // From 1 within minDistance to 0 at maxDistance.
    float StrengthAt(Vector3 aPoint) const;

    float damage = 10.0f;  // also how hard it pushes
    float minDistance = 5.0f;
    float maxDistance = 10.0f;
    FIELDS(AreaDamageData, damage, minDistance, maxDistance)

    Vector3 position;
    Handle<SceneObject> sender;
    std::vector<Handle<SceneObject>> exclude;  // spared the damage, but not the push
};

// Hurts everything inside a sphere, the sender too, once for each collider, and then throws the bodies there.
class AreaDamage {
public:
    static void Create(Vector3 aPosition, SceneObject* aSender, const std::string& aType,
                       SceneObject* anExclude = nullptr);
    static void Create(Vector3 aPosition, SceneObject* aSender, const std::string& aType,
                       std::vector<Handle<SceneObject>> anExcludeList);
    static void Create(const AreaDamageData& anAreaDamageData);
};
