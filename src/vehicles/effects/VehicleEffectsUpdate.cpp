// What a vehicle's effects do every frame and on contacts.
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/Decal.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkidStrip.h"
#include "foundation/Audio.h"
#include "foundation/extensions/SceneObjectExtensions.h"
#include "vehicles/CarScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/effects/VehicleEffects.h"

namespace {
// A ray that finds nothing within this length leaves hitResult false, and the resting height is
// then not measured.
constexpr float downRayLength = 100.0f;
constexpr float scrapeFollow = 0.15f;
constexpr float trailsPerSpeed = 200.0f;
// Brightness at or below this value counts as dark and lights the dynamic lamps.
constexpr float darkGround = 0.3f;
}  // namespace

// The ray is cast first because the shadow reads its result in the same frame, and
// UpdateLightManager later reads the hit object. deltaTime is kept in a field because the lamp
// interval and the spark countdown use it outside this call.
void VehicleEffects::Update(bool aDrift, bool aNitro, bool /*aBrake*/,
                            const std::vector<int>& aWheelOnGroundArray, float aCurrentSpeedPerc) {
    deltaTime = Time::Delta();
    if (!vehicle) return;
    rayCastHit = Physics::RayCast(Ray(vehicle->Position(), Vector3::down), downRayLength, layerMask);
    hitResult = static_cast<bool>(rayCastHit);
    // A ray distance is never negative, so -1 can mean "not measured yet"; the first hit replaces
    // it and later hits leave it alone.
    if (hitResult && defaultVerticalOffset == -1.0f) defaultVerticalOffset = rayCastHit.distance;

    if (shadow) UpdateShadow();
    if (skidMarks) UpdateSkidMarks(aDrift, aWheelOnGroundArray);
    if (driftSmoke) UpdateDriftSmoke(aDrift, aWheelOnGroundArray, aCurrentSpeedPerc);
    if (collision) CheckContact();
    UpdateNitro(aNitro);
}

void VehicleEffects::UpdateShadow() {
    if (shadowType != ShadowTypes::Decal || !projectionRenderer) return;
    // With a resting distance of 0.5 and a hit at 0.8, the vehicle is 0.3 up, so the default 0.9
    // is halved to 0.45.
    const float alpha = ShadowAlpha(rayCastHit.distance - defaultVerticalOffset, defaultBlend);
    projectionRenderer->color = Color{1.0f, 1.0f, 1.0f, alpha};
}

void VehicleEffects::RefreshShadow() {
    // The decal follows its object every frame; its colour is all that a refresh has to restore.
    if (projectionRenderer) projectionRenderer->color = Color{1.0f, 1.0f, 1.0f, defaultBlend};
}

// The index that AddMark returns is handed back on the next frame, which ties a wheel's marks
// together. Any interruption puts it back to -1, so the next drift does not continue from the old
// mark. The script, wheel and radius lists are read with the same index, so they must be at least
// as long as skidMarkLastIndex.
void VehicleEffects::UpdateSkidMarks(bool aDrift, const std::vector<int>& aWheelOnGround) {
    for (size_t i = 0; i < skidMarkLastIndex.size(); ++i) {
        // A wheel without an entry in the array counts as off the ground.
        const bool grounded = i < aWheelOnGround.size() && aWheelOnGround[i] == 1;
        if (!aDrift || !grounded || !skidMarkScripts[i] || !wheelList[i]) {
            skidMarkLastIndex[i] = -1;
            continue;
        }
        const Vector3 contact = wheelList[i]->Position() - Vector3{0.0f, wheelRadiusList[i], 0.0f};
        skidMarkLastIndex[i] = skidMarkScripts[i]->AddMark(contact, Vector3::up, 1.0f, skidMarkLastIndex[i]);
    }
}

// Each wheel's strength climbs by 1 a second while it drifts on the ground and falls at the same
// pace afterwards. The opacity is that strength times the absolute speed share: half a second of
// drift at 0.8 gives 0.4.
void VehicleEffects::UpdateDriftSmoke(bool aDrift, const std::vector<int>& aWheelOnGround, float aSpeedPerc) {
    const Color tint = lightManager ? lightMapColor : driftSmokeParticleColor;
    const float speed = std::abs(aSpeedPerc);
    for (size_t i = 0; i < driftSmokeObjects.size(); ++i) {
        ParticleSystem* smokeSystem = driftSmokeObjects[i].Get();
        if (!smokeSystem) continue;
        float& strength = driftSmokeAlpha[i];
        const bool grounded = i < aWheelOnGround.size() && aWheelOnGround[i] == 1;
        if (aDrift && grounded) {
            smokeSystem->emitting = true;
            strength = std::min(1.0f, strength + deltaTime);
        } else if (strength > 0.0f) {
            strength = std::max(0.0f, strength - deltaTime);
            // The clamp yields exactly 0, so this test is reliable; emission runs on through the
            // fade and stops only here.
            if (strength == 0.0f) smokeSystem->emitting = false;
        } else {
            continue;
        }
        smokeSystem->startColor = Color{tint.r, tint.g, tint.b, speed * strength};
    }
}

// Reset only clears the flag, so the sound and the trails are silenced here on the next frame. If
// the last collider has gone while scrape is still set, this frame clears the flag and the
// following one does the silencing.
void VehicleEffects::CheckContact() {
    if (!scrape) {
        if (scrapeSFX && scrapeSFX->Volume() > 0.0f) scrapeSFX->SetVolume(0.0f);
        if (sparkTrails && sparkTrails->emitting) sparkTrails->emitting = false;
    } else if (!lastCollider) {
        scrape = false;
    }
}

void VehicleEffects::UpdateNitro(bool aNitro) {
    for (const Handle<SceneObject>& flame : nitroParticles) {
        if (flame) SceneObjectExtensions::SetEmissionInChildren(flame, aNitro);
    }
    for (const Handle<Light>& light : nitroLights) {
        if (light) light->SetEnabled(aNitro);
    }
}

void VehicleEffects::UpdateLightEffects(bool aFrontState, bool aRearState) {
    for (const Handle<Light>& light : frontLights) {
        if (light) light->SetEnabled(aFrontState);
    }
    for (const Handle<Light>& light : rearLights) {
        if (light) light->SetEnabled(aRearState);
    }
    // Only the front lamps decide this flag; braking with the front lamps off leaves it false.
    lightsOn = aFrontState;
}

// In the dynamic mode the ground is judged once per interval and the answer is held in between, so
// short changes of brightness do not make the lamps flicker. The override can light the rear lamps
// but never turn them off.
void VehicleEffects::UpdateLightEffects(bool aRearStateOverride) {
    if (lightEffectType == LightEffectTypes::Dynamic) {
        dynamicInterval = std::max(0.0f, dynamicInterval - deltaTime);
        if (dynamicInterval == 0.0f) {
            dynamicInterval = sourceDynamicInterval;
            previousFrontState = previousRearState = lightMapColorIntensity <= darkGround;
        }
    }
    UpdateLightEffects(previousFrontState, aRearStateOverride || previousRearState);
}

void VehicleEffects::UpdateLightManager() {
    // The ground's colour would come from its light map; the tracks are lit by vertex colours instead, so
    // the ground's material colour stands in for it.
    if (!rayCastHit || !rayCastHit.object) return;
    // Ground without a renderer or material keeps the last colour and brightness instead of
    // resetting them.
    const Handle<MeshRenderer> ground = rayCastHit.object->Get<MeshRenderer>();
    if (!ground || !ground->SharedMaterial()) return;
    lightMapColor = ground->SharedMaterial()->color;
    // The weights sum to 1 and favour green, as the eye does: a colour of 0.5, 0.3, 0.2 gives
    // 0.349, just too bright to count as dark.
    lightMapColorIntensity = 0.3f * lightMapColor.r + 0.59f * lightMapColor.g + 0.11f * lightMapColor.b;
    for (const Asset<Material>& material : materials) {
        if (material) material->SetColor("_Color", lightMapColor);
    }
}

bool VehicleEffects::IsVehicle(const Handle<Collider>& aCollider) const {
    // Without this, an empty handle could match a vehicle whose own collider is empty.
    if (!aCollider) return false;
    return std::any_of(Vehicles::allVehicles.begin(), Vehicles::allVehicles.end(),
                       [&](const Handle<VehicleScript>& aVehicle) {
                           return aVehicle && aVehicle->data.collider == aCollider;
                       });
}

void VehicleEffects::PlayImpact(const std::string& aName) const {
    Audio::PlaySFX3D(aName, vehicle, 1.0f, 0, 10.0f, 30.0f);
}

void VehicleEffects::SetCollisionEffect(const Contact& aCollision, bool aState, float aDamage) {
    scrape = aState;
    if (!aState) {
        if (sparkTrails) sparkTrails->emitting = false;
        if (scrapeSFX) scrapeSFX->SetVolume(0.0f);
        return;
    }
    lastCollider = aCollision.collider;
    // The emitter moves before anything is emitted, so the burst appears at the contact point.
    if (sparksObject) sparksObject->SetPosition(aCollision.point);
    EmitParticles(IsVehicle(aCollision.collider));
    // The two thresholds add up: damage of 1 plays the bump alone, 2.5 plays the bump and a clunk.
    if (aDamage >= 0.5f) PlayImpact("General/Bump");
    if (aDamage >= 2.0f) PlayImpact(fmt::format("General/Clunk{}", Random::Int(1, 3)));
}

// Works only between a begin and an end reported to SetCollisionEffect; after Reset, a contact
// that still lasts stays silent until a new one begins.
void VehicleEffects::UpdateCollisionEffect(const Contact& aCollision, float aSpeedPerc) {
    if (!scrape) {
        if (scrapeSFX) scrapeSFX->SetVolume(0.0f);
        return;
    }
    lastCollider = aCollision.collider;
    // Each call closes 15 percent of the gap to the speed share, so the sound swells instead of
    // jumping: from 0 towards 0.8 it goes to 0.12, then 0.222.
    if (scrapeSFX)
        scrapeSFX->SetVolume(scrapeSFX->Volume() + (aSpeedPerc - scrapeSFX->Volume()) * scrapeFollow);
    if (sparksObject) sparksObject->SetPosition(aCollision.point);
    const bool isVehicle = IsVehicle(aCollision.collider);
    // The absolute value lets a reversing vehicle throw sparks too; below a tenth of top speed the
    // trails stop.
    if (std::abs(aSpeedPerc) >= 0.1f) {
        EmitParticles(isVehicle);
    } else if (sparkTrails) {
        sparkTrails->emitting = false;
    }
}

// The countdown to the next burst is shared by all contacts and advances only in these calls.
// Touching a vehicle runs it down without restarting it, so scenery touched after that can burst
// at once.
void VehicleEffects::EmitParticles(bool anIsVehicle) {
    sparksDuration = std::max(0.0f, sparksDuration - deltaTime);
    // Metal on metal throws trails only; against the scenery it also bursts with sparks and smoke.
    if (sparksDuration == 0.0f && !anIsVehicle) {
        if (sparks) sparks->Emit(1);
        if (smoke) smoke->Emit(1);
        sparksDuration = sourceSparksDuration;
    }
    if (!sparkTrails) return;
    sparkTrails->emitting = true;
    const float speed = carScript ? std::abs(carScript->settings.currentSpeedPerc) : 0.0f;
    sparkTrails->emissionRate = speed * trailsPerSpeed;
    // Forward plus up points halfway between the two, so the trails' object is tilted 45 degrees
    // up from the vehicle's heading.
    if (vehicle) sparkTrails->Object().SetRotation(Quaternion::Look(vehicle->Forward() + Vector3::up));
}
