// The set-up of a vehicle's effects, from the dummies and resources that its model names.
#include "vehicles/effects/VehicleEffects.h"

#include <fmt/format.h>

#include <algorithm>

#include "challenges/Challenges.h"
#include "combat/effects/Effects.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Decal.h"
#include "engine/render/Flare.h"
#include "engine/render/ImageEffects.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkidStrip.h"
#include "engine/scene/Resources.h"
#include "foundation/Audio.h"
#include "foundation/Loader.h"
#include "foundation/Settings.h"
#include "foundation/Utils.h"
#include "foundation/extensions/SceneObjectExtensions.h"
#include "foundation/extensions/TransformExtensions.h"
#include "vehicles/CarScript.h"

namespace {
// Dummies are numbered from 1 without gaps, and a search ends at the first number that is not
// found.
constexpr int maxNumberedDummies = 10;
constexpr int darkTracks[] = {3, 7};

// "CarWheel_LF" gives "Car".
std::string BeforeUnderscore(const std::string& aName) {
    // A name without an underscore comes back whole, because `substr` takes `npos` as "to the
    // end".
    return aName.substr(0, aName.find('_'));
}

// Gives null both for a missing child and for a child without particles, so callers have to test
// the result.
Handle<ParticleSystem> ParticlesOfChild(SceneObject& anObject, int anIndex) {
    const Handle<SceneObject> child = anObject.Child(anIndex);
    return child ? child->Get<ParticleSystem>() : nullptr;
}
}  // namespace

// This name is built into the names of the shadow texture, the nitro dummies and the light
// dummies, so renaming the vehicle object before the set-up makes those lookups miss.
std::string VehicleEffects::ModelName() const {
    return vehicle ? vehicle->Name() : std::string();
}

// The order matters: the steps below read `vehicle`, `carScript` and `wheelList`, and several hang
// their objects on `effectObject`, so these have to be set first.
void VehicleEffects::Initialize(CarScript& aCarScript, SceneObject& aVehicleObject) {
    vehicle = &aVehicleObject;
    carScript = &aCarScript;
    wheelList = aCarScript.wheelList;
    wheelRadiusList = aCarScript.wheelRadiusList;
    effectObject = SceneObject::Create("Effects");
    TransformExtensions::ResetToParent(effectObject, vehicle);

    if (collision) SetupCollision();
    if (lightManager) CollectMaterials();
    if (shadow) SetupShadow();
    SetupNitro();

    // A vehicle without wheels has nothing to mark or smoke; one whose owner switched these off keeps them
    // off.
    const bool hasWheels = !aCarScript.settings.noWheels && !wheelList.empty();
    // The switches are narrowed, never turned on, and `Destroy` later reads `skidMarks` to know
    // whether there is anything to remove.
    driftSmoke = driftSmoke && hasWheels;
    skidMarks = skidMarks && hasWheels;
    if (skidMarks) SetupSkidMarks();
    if (driftSmoke) SetupDriftSmoke();

    lightEffects = lightManager;
    const int track = Challenges::currentChallengeData.trackNumber;
    const bool dark = std::find(std::begin(darkTracks), std::end(darkTracks), track) != std::end(darkTracks);
    // The type has to be chosen before `SetupLights`, which reads it to decide whether the lamps
    // come on straight away. Tracks 3 and 7 get Continuous, every other one Off.
    lightEffectType = dark ? LightEffectTypes::Continuous : LightEffectTypes::Off;
    SetupLights();

    aCarScript.Object().GetOrAdd<MotionBlurObject>();
}

void VehicleEffects::SetupCollision() {
    sparksObject = Loader::LoadSceneObject("Effects/Car/CarCollisionSparks_Prefab");
    if (sparksObject) {
        TransformExtensions::ResetToParent(sparksObject, effectObject);
        // The prefab's children are found by position: sparks first, then smoke, then trails.
        // Reordering them in the prefab would swap the effects without any error.
        sparks = ParticlesOfChild(*sparksObject, 0);
        smoke = ParticlesOfChild(*sparksObject, 1);
        sparkTrails = ParticlesOfChild(*sparksObject, 2);
        if (sparkTrails) sparkTrails->Object().SetActive(true);
    }
    // The scrape loops from the start at volume 0, so that a collision needs only to raise its
    // volume.
    scrapeSFX = Audio::PlaySFX3D("General/Scrape", vehicle, 0.0f, -1, 5.0f, 15.0f);
    // The time between two sparks in seconds: 20 a second would give 0.05. `sparksPerSecond` must
    // not be zero.
    sparksDuration = sourceSparksDuration = 1.0f / static_cast<float>(sparksPerSecond);
}

void VehicleEffects::CollectMaterials() {
    materials.clear();
    // The search starts at the parent, if there is one, so that parts standing beside the model
    // are covered too, inactive ones included.
    const Handle<SceneObject> whole = vehicle->Parent() ? vehicle->Parent() : vehicle;
    for (const Handle<MeshRenderer>& renderer :
         whole->GetAllInChildren<MeshRenderer>(SceneObject::Search::IncludeInactive)) {
        for (const Asset<Material>& material : renderer->materials) {
            // Renderers often share a material, so each is listed once, in the order in which it
            // was first met.
            if (material && std::find(materials.begin(), materials.end(), material) == materials.end()) {
                materials.push_back(material);
            }
        }
    }
}

void VehicleEffects::SetupShadow() {
    const std::string name = ModelName();
    const Asset<Texture> texture = Loader::LoadTexture(fmt::format("Cars/Shadow/{}Shadow_Texture", name));
    // A model without a shadow texture simply gets no shadow, and all the shadow handles stay as
    // they were.
    if (!texture) return;
    const bool decal = shadowType == ShadowTypes::Decal;
    shadowObject = Loader::LoadSceneObject(decal ? "Effects/Car/CarShadowDecal_Prefab"
                                                 : "Effects/Car/CarShadowProjector_Prefab");
    if (!shadowObject) return;
    shadowObject->SetName(name + "ShadowProjector_Prefab");
    TransformExtensions::ResetToParent(shadowObject, effectObject);
    // A quarter turn about x stands the object's z axis upright, which is why the decal's z scale
    // below is a height.
    shadowObject->TurnBy({90.0f, 180.0f, 0.0f});
    const float modelHeight = vehicle->LocalPosition().y;
    // The effects' holder sits at the vehicle's origin, so going down by the vehicle's local
    // height brings the shadow to the level of the vehicle's parent.
    shadowObject->SetLocalPosition({0.0f, -modelHeight, 0.0f});

    const Handle<MeshRenderer> body = vehicle->Get<MeshRenderer>();
    // The extent is half the box's size along the world's z axis, so it is half the body's length
    // while the vehicle stands along that axis. A vehicle without a renderer of its own counts as
    // 2.
    const float length = body ? body->WorldBounds().extents.z : 2.0f;
    if (decal) {
        projectionRenderer = shadowObject->Get<Decal>();
        if (!projectionRenderer) return;
        Material& material = *projectionRenderer->OwnMaterial();
        material.name = name + "ShadowProjector_Material";
        material.mainTexture = texture;
        material.color = Color::white;
        // A half length of 2 makes the decal 8 by 8, twice the body's length. The extra 0.1 lets
        // it reach slightly beyond the model's height.
        shadowObject->SetLocalScale({4.0f * length, 4.0f * length, modelHeight + 0.1f});
    } else {
        projector = shadowObject->Get<Projector>();
        if (!projector) return;
        Material& material = *projector->OwnMaterial();
        material.name = name + "ShadowProjector_Material";
        material.textures["_ShadowTex"] = texture;
        // For the same half length of 2 this is 4, half the side of the decal.
        projector->orthographicSize = 2.0f * length;
    }
}

void VehicleEffects::SetupNitro() {
    const std::string prefab =
        fmt::format("Effects/Car/{}_Prefab", ModelName() == "Horse" ? "HorseNitroEffect" : "NitroEffect");
    // A model called "Car" is searched for "CarNitro1_Dummy", "CarNitro2_Dummy" and so on. With 1,
    // 2 and 4 present only two flames are made, since the missing 3 ends the loop.
    for (int i = 1; i <= maxNumberedDummies; ++i) {
        const Handle<SceneObject> dummy =
            Utils::FindChild(&carScript->Object(), fmt::format("{}Nitro{}_Dummy", ModelName(), i));
        if (!dummy) break;
        const Handle<SceneObject> flame = Loader::LoadSceneObject(prefab);
        if (!flame) break;
        TransformExtensions::ResetToParent(flame, dummy);
        flame->TurnBy({90.0f, 0.0f, 0.0f});
        nitroParticles.push_back(flame);
    }
}

void VehicleEffects::SetupSkidMarks() {
    const size_t count = wheelList.size();
    // The marks hang below the common effects' holder and not below the vehicle, or the tracks
    // already laid would be carried along with it.
    skidmarkParent = SceneObject::Create(ModelName() + "Skidmarks", Effects::parentObject.Get());
    // All three lists have one entry for each wheel, so an index means the same wheel everywhere.
    // A wheel whose strip fails to load keeps null entries, and users of the lists must expect
    // them. The last index starts at -1, which no real index can be.
    skidMarkObjects.assign(count, nullptr);
    skidMarkScripts.assign(count, nullptr);
    skidMarkLastIndex.assign(count, -1);
    // Loaded once outside the loop, so all the strips of this vehicle are given the same material.
    Asset<Material> material = Loader::LoadMaterial("Effects/Skidmarks_Material", true);
    if (material) material->name = ModelName() + "Skidmarks_Material";

    for (size_t i = 0; i < count; ++i) {
        const Handle<SceneObject> wheel = wheelList[i];
        const Handle<SceneObject> strip = Loader::LoadSceneObject("Effects/Car/SkidMark_Prefab");
        if (!strip || !wheel) continue;
        strip->SetParent(skidmarkParent.Get(), SceneObject::Keep::LocalPose);
        strip->SetName(BeforeUnderscore(wheel->Name()) + "SkidMark_Prefab");
        const Handle<SkidStrip> marks = strip->GetOrAdd<SkidStrip>();
        if (material) marks->materials = {material};
        const Handle<MeshRenderer> rim = wheel->Get<MeshRenderer>();
        // The width comes from the mesh's own bounds, which do not change as the wheel turns or
        // steers: a half width of 0.12 gives marks 0.24 wide.
        if (rim && rim->mesh) marks->markWidth = 2.0f * rim->mesh->bounds.extents.x;
        skidMarkObjects[i] = strip;
        skidMarkScripts[i] = marks;
    }
}

void VehicleEffects::SetupDriftSmoke() {
    // As with the skid marks, the entries line up with `wheelList`, and one stays null where the
    // wheel or the prefab is missing.
    driftSmokeObjects.assign(wheelList.size(), nullptr);
    driftSmokeAlpha.assign(wheelList.size(), 0.0f);
    for (size_t i = 0; i < wheelList.size(); ++i) {
        const Handle<SceneObject> wheel = wheelList[i];
        const Handle<SceneObject> smokeObject = Loader::LoadSceneObject("Effects/Car/WheelDrift_Prefab");
        if (!smokeObject || !wheel) continue;
        smokeObject->SetName(BeforeUnderscore(wheel->Name()) + "WheelDrift_Prefab");
        // Emission starts switched off, or the wheels would smoke as soon as the vehicle appears.
        SceneObjectExtensions::SetEmissionInChildren(smokeObject, false);
        // The smoke is placed at the wheel first and then attached to the effects' holder with its
        // world pose kept. It therefore travels with the vehicle but does not spin with the wheel.
        smokeObject->SetPosition(wheel->Position());
        smokeObject->SetParent(effectObject.Get(), SceneObject::Keep::WorldPose);
        driftSmokeObjects[i] = smokeObject->Get<ParticleSystem>();
    }
}

// Makes one lamp below the dummy and returns it switched off; front lamps are white spots with a
// range, rear lamps reddish points that keep the default range.
Handle<Light> VehicleEffects::AddLamp(SceneObject& aDummy, bool aFront) {
    // The dummy's +y points where the lamp shines, and a light shines along its own +z.
    const Handle<SceneObject> lamp = SceneObject::Create(aFront ? "FrontLamp" : "RearLamp", &aDummy);
    lamp->TurnBy({-90.0f, 0.0f, 0.0f});
    const Handle<Light> light = lamp->Add<Light>();
    // The shadow quality is read once here, so a later change of the graphics setting does not
    // reach lamps that already exist.
    const bool shadows = Settings::graphics.Shadows == GraphicsData::Levels::High;
    light->shadows = shadows ? Light::Shadows::Hard : Light::Shadows::None;
    light->intensity = 1.5f;
    if (aFront) {
        light->type = Light::Type::Spot;
        light->color = Color::white;
        light->range = 35.0f;
        light->spotAngle = 110.0f;
        light->shadowStrength = 0.7f;
        light->flare = Resources::Load<Flare>("prefabs/effects/flares/FrontLightFlare_Prefab");
    } else {
        light->type = Light::Type::Point;
        light->color = {1.0f, 0.3294f, 0.2117f, 1.0f};
        light->shadowStrength = 0.3f;
        light->flare = Resources::Load<Flare>("prefabs/effects/flares/RearLightFlare_Prefab");
    }
    light->SetEnabled(false);
    return light;
}

void VehicleEffects::SetupLights() {
    // The inner `break` ends only one side's numbering, so a vehicle without front dummies still
    // gets its rear lamps. The names look like "CarFrontLight1_Dummy".
    for (const bool front : {true, false}) {
        for (int i = 1; i <= maxNumberedDummies; ++i) {
            const std::string name =
                fmt::format("{}{}Light{}_Dummy", ModelName(), front ? "Front" : "Rear", i);
            const Handle<SceneObject> dummy = Utils::FindChild(&carScript->Object(), name);
            if (!dummy) break;
            (front ? frontLights : rearLights).push_back(AddLamp(*dummy, front));
        }
    }
    // Both states match the lamps, which `AddLamp` has just left disabled. They are set before the
    // update below, which is to start from that state.
    previousFrontState = previousRearState = false;
    // Keeps the configured interval, so that `dynamicInterval` itself can be changed and later
    // restored.
    sourceDynamicInterval = dynamicInterval;
    if (lightEffectType == LightEffectTypes::Continuous) UpdateLightEffects(true, true);
}

// Only the skid marks need removing by hand, because they live outside the vehicle; the other
// objects made here hang below it or its dummies. If `skidMarks` is off, no parent was made for
// them.
void VehicleEffects::Destroy() {
    if (!skidMarks) return;
    DestroySkidMarks();
    if (skidmarkParent) skidmarkParent->Destroy();
}

// The projector and the decal are components of the destroyed object, so their handles are dropped
// together with it. It can be called when no shadow was made.
void VehicleEffects::DestroyShadowProjector() {
    if (shadowObject) shadowObject->Destroy();
    shadowObject = nullptr;
    projector = nullptr;
    projectionRenderer = nullptr;
}

// The entries are set to null but the list keeps its length, so wheel indices stay valid and a
// second call does nothing.
void VehicleEffects::DestroySkidMarks() {
    for (Handle<SceneObject>& strip : skidMarkObjects) {
        if (strip) strip->Destroy();
        strip = nullptr;
    }
}

// Here the list is emptied, unlike the skid marks' list, so a wheel index may be used on
// `driftSmokeObjects` only until this has run. The smoke hangs on the vehicle's effects, so this
// is for taking it away while the vehicle remains.
void VehicleEffects::DestroyDriftSmoke() {
    for (const Handle<ParticleSystem>& smokeSystem : driftSmokeObjects) {
        if (smokeSystem) smokeSystem->Object().Destroy();
    }
    driftSmokeObjects.clear();
}
