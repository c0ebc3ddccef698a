#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Handle.h"

class AudioSource;
class CarScript;
class Collider;
class Decal;
class Light;
struct Material;
class ParticleSystem;
class Projector;
class SceneObject;
class SkidStrip;
struct Contact;

// What a vehicle shows and sounds while it drives: a ground shadow, nitro flames, skid marks and drift smoke
// at the wheels, sparks, smoke and a scrape on contact, bump and clunk sounds, and its lamps. It also
// measures the vehicle's height above the ground, which the car and the race-view camera read. A switch that
// is off before Initialize stays off; the horse relies on that.
class VehicleEffects {
public:
    enum class ShadowTypes { Projector, Decal };
    enum class LightEffectTypes { Off, Brake, Continuous, Dynamic };

    // Once, from the vehicle's set-up; `aVehicleObject` is its model.
    void Initialize(CarScript& aCarScript, SceneObject& aVehicleObject);
    // Every frame. `aWheelOnGroundArray` has a 1 for each wheel on the ground; `aBrake` is unused.
    void Update(bool aDrift, bool aNitro, bool aBrake, const std::vector<int>& aWheelOnGroundArray,
                float aCurrentSpeedPerc);
    void UpdateLightEffects(bool aFrontState, bool aRearState);
    // On the dark parts of a track: the lamps follow the ground's brightness, sampled every interval.
    void UpdateLightEffects(bool aRearStateOverride);
    void UpdateLightManager();
    // Contact begins (true, with its damage) or ends (false).
    void SetCollisionEffect(const Contact& aCollision, bool aState, float aDamage);
    // Every physics step of a lasting contact, with the vehicle's signed share of its top speed.
    void UpdateCollisionEffect(const Contact& aCollision, float aSpeedPerc);
    void Reset() { scrape = false; }
    // The skid marks lie under the effects' holder, so they must go with the vehicle.
    void Destroy();

    void RefreshShadow();
    void DestroyShadowProjector();
    void DestroySkidMarks();
    void DestroyDriftSmoke();

    // The decal shadow's opacity at a height above the resting one: full up to 0.1, gone from 0.5.
    static float ShadowAlpha(float aHeightAboveRest, float aDefaultBlend) {
        constexpr float fullUpTo = 0.1f;
        constexpr float fadeSpan = 0.4f;
        if (aHeightAboveRest <= fullUpTo) return aDefaultBlend;
        return aDefaultBlend *
               std::max(0.0f, 1.0f - std::min(1.0f, (aHeightAboveRest - fullUpTo) / fadeSpan));
    }

    Handle<SceneObject> vehicle;
    Handle<SceneObject> effectObject;
    Handle<CarScript> carScript;

    bool lightManager = true;
    Color lightMapColor{0.0f, 0.0f, 0.0f, 0.0f};
    float lightMapColorIntensity = 1.0f;
    std::vector<Asset<Material>> materials;

    bool shadow = true;
    ShadowTypes shadowType = ShadowTypes::Decal;
    Handle<SceneObject> shadowObject;
    Handle<Projector> projector;
    Handle<Decal> projectionRenderer;
    float defaultBlend = 0.9f;

    bool nitroEffects = true;
    std::vector<Handle<Light>> nitroLights;
    std::vector<Handle<SceneObject>> nitroParticles;

    bool skidMarks = true;
    Handle<SceneObject> skidmarkParent;
    std::vector<Handle<SceneObject>> skidMarkObjects;
    std::vector<Handle<SkidStrip>> skidMarkScripts;
    std::vector<int> skidMarkLastIndex;
    std::vector<Handle<SceneObject>> wheelList;
    std::vector<float> wheelRadiusList;

    bool driftSmoke = true;
    std::vector<Handle<ParticleSystem>> driftSmokeObjects;
    std::vector<float> driftSmokeAlpha;
    Color driftSmokeParticleColor = Color::white;

    bool collision = true;
    bool scrape = false;
    Handle<Collider> lastCollider;
    Handle<AudioSource> scrapeSFX;
    Handle<SceneObject> sparksObject;
    Handle<ParticleSystem> sparks;
    Handle<ParticleSystem> smoke;
    Handle<ParticleSystem> sparkTrails;
    int sparksPerSecond = 25;
    float sparksDuration = 0.0f;  // until the next burst
    float sourceSparksDuration = 0.0f;

    bool reflections = true;
    bool lightEffects = true;
    LightEffectTypes lightEffectType = LightEffectTypes::Off;
    float dynamicInterval = 1.0f;
    float sourceDynamicInterval = 1.0f;
    bool previousFrontState = false;
    bool previousRearState = false;
    std::vector<Handle<Light>> frontLights;
    std::vector<Handle<Light>> rearLights;
    bool lightsOn = false;

    float defaultVerticalOffset = -1.0f;  // the first measured height: the resting one
    RayHit rayCastHit;
    LayerMask layerMask = 1;  // the down ray sees layer 0 alone
    bool hitResult = false;
    float deltaTime = 0.0f;

private:
    void SetupCollision();
    void CollectMaterials();
    void SetupShadow();
    void SetupNitro();
    void SetupSkidMarks();
    void SetupDriftSmoke();
    void SetupLights();
    Handle<Light> AddLamp(SceneObject& aDummy, bool aFront);

    void UpdateShadow();
    void UpdateSkidMarks(bool aDrift, const std::vector<int>& aWheelOnGround);
    void UpdateDriftSmoke(bool aDrift, const std::vector<int>& aWheelOnGround, float aSpeedPerc);
    void CheckContact();
    void UpdateNitro(bool aNitro);
    bool IsVehicle(const Handle<Collider>& aCollider) const;
    void EmitParticles(bool anIsVehicle);
    void PlayImpact(const std::string& aName) const;
    std::string ModelName() const;
};
