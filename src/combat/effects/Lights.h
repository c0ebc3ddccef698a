#pragma once

#include <optional>
#include <vector>

#include "combat/effects/LightFlashData.h"

// Brief flashes of light from muzzles and explosions. There are as many lights as the renderer lights per
// pixel, and when all are busy a new flash takes the oldest one's.
class Lights {
public:
    static void Initialize();
    static void Reset();
    // After a change of the graphics settings.
    static void UpdateLightPool();

    // None for a name that the data lacks.
    static std::optional<LightFlashData> FindFlash(const std::string& aFlash);

    // These return the light: none for an unknown name, and when there are no lights at all.
    static Handle<SceneObject> AddLightFlash(const std::string& aFlash, SceneObject& anObject);
    static Handle<SceneObject> AddLightFlash(const std::string& aFlash, Vector3 aPosition,
                                             SceneObject* anObject = nullptr);
    static Handle<SceneObject> AddLightFlash(const LightFlashData& aLightFlashData);

    static Handle<SceneObject> GetLight();
    static void ReturnLight(SceneObject& anObject);

    static inline Handle<SceneObject> parentObject;
    static inline std::vector<Handle<SceneObject>> freeLights;
    static inline std::vector<Handle<SceneObject>> inUseLights;  // oldest first
    static inline bool initialized = false;

private:
    static void MakeLight();
    static void ReplaceLostLights();
};
