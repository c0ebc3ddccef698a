#pragma once

#include <vector>

#include "challenges/pickups/PickUpData.h"
#include "engine/scene/Handle.h"

class PickUpScript;
class SceneObject;
class VehicleScript;
struct TrackData;

// The items that lie on a track. A marker is named "Pickup", a key of the shared section "PickUps" and one
// digit, which for a hidden package is its number; anything after an underscore is free.
class PickUps {
public:
    using Types = PickUpTypes;

    static void Initialize();
    // From the children of the track's root.
    static void Build(const TrackData& aTrackData);
    // From the children of the object "Pickups", with whose parent they then travel.
    static void BuildCustom();
    static void Reward(VehicleScript& aVehicleScript, const PickUpData& aPickUpData);
    static void Reset();

    static inline int layer = 0;
    static inline std::vector<Handle<PickUpScript>> allPickUps;
    static inline Handle<SceneObject> parentObject;
    static inline bool initialized = false;
};
