/*
 * Lends a limited stock of light objects to short flashes and takes them back. AddLightFlash draws
 * a light with GetLight, adds a LightFlashScript and places it; the script dims the light and ends
 * with ReturnLight, which strips the script and files the light as free. The free and in-use lists
 * together make up the stock, and the order of the in-use list decides whose light is taken when
 * none is free. Initialize must come first, as GetLight yields nothing until then.
 */
#include "combat/effects/Lights.h"

#include <algorithm>

#include "combat/effects/LightFlashScript.h"
#include "engine/base/Log.h"
#include "engine/render/Light.h"
#include "engine/render/Quality.h"
#include "foundation/Data.h"
#include "foundation/Extensions.h"
#include "foundation/Game.h"
#include "foundation/Settings.h"
#include "foundation/Utils.h"

namespace {

void DropDead(std::vector<Handle<SceneObject>>& aLights) {
    std::erase_if(aLights, [](const Handle<SceneObject>& aLight) { return !aLight; });
}

void ResetLight(SceneObject& aLight) {
    const Handle<Light> light = aLight.Get<Light>();
    if (!light) return;
    // A range of 0 lights nothing until a flash sets its own. Shadows are set here and not by the
    // flash, so a changed setting reaches the lights through UpdateLightPool.
    light->range = 0.0f;
    light->intensity = 1.0f;
    light->shadows = Settings::settingsData.graphics.Shadows == GraphicsData::Levels::High
                         ? Light::Shadows::Hard
                         : Light::Shadows::None;
}

}  // namespace

void Lights::Initialize() {
    parentObject = Utils::FindOrCreate("_Lights");
    freeLights.clear();
    inUseLights.clear();
    // Set before the pool is filled, because UpdateLightPool returns at once without it.
    initialized = true;
    UpdateLightPool();
}

void Lights::Reset() {
    if (!initialized) return;
    // Loops over a copy, since ReturnLight erases from inUseLights. Returning first also brings
    // lights that sit on other objects back under the parent, so they go with it.
    for (const Handle<SceneObject>& light : std::vector(inUseLights)) {
        if (light) ReturnLight(*light);
    }
    if (parentObject) parentObject->Destroy();
    parentObject = nullptr;
    freeLights.clear();
    inUseLights.clear();
    initialized = false;
}

void Lights::MakeLight() {
    const Handle<SceneObject> light = SceneObject::Create("Light", parentObject);
    light->Add<Light>();
    light->SetActive(false);
    freeLights.push_back(light);
}

// A light that flashed on an object goes with that object when it is destroyed.
void Lights::ReplaceLostLights() {
    // The drop in the total after both lists are swept is the number of lights lost: 6 before and
    // 4 after means 2 new ones. They join the free list, even if they were lost in use.
    const size_t before = freeLights.size() + inUseLights.size();
    DropDead(freeLights);
    DropDead(inUseLights);
    if (!parentObject) return;
    for (size_t lost = before - freeLights.size() - inUseLights.size(); lost > 0; --lost) MakeLight();
}

void Lights::UpdateLightPool() {
    if (!initialized) return;
    ReplaceLostLights();
    const int target = std::max(Quality::pixelLightCount, 0);
    // With a target of 4 and 6 lights the difference is -2, so two are destroyed: free ones first
    // and, if those run out, the lights of the newest flashes.
    int difference = target - static_cast<int>(freeLights.size() + inUseLights.size());
    for (; difference > 0; --difference) MakeLight();
    while (difference < 0 && !freeLights.empty()) {
        Log::Info("[LightManager] UpdateLightPool(). Removing a light from freeLights.");
        freeLights.back()->Destroy();
        freeLights.pop_back();
        ++difference;
    }
    while (difference < 0 && !inUseLights.empty()) {
        Log::Info("[LightManager] UpdateLightPool(). Removing a light from inUseLights.");
        inUseLights.back()->Destroy();
        inUseLights.pop_back();
        ++difference;
    }
    for (const Handle<SceneObject>& light : freeLights) ResetLight(*light);
    for (const Handle<SceneObject>& light : inUseLights) ResetLight(*light);
}

std::optional<LightFlashData> Lights::FindFlash(const std::string& aFlash) {
    const DicEntry* entry = Data::shared.At("LightFlashes").d().Find(aFlash);
    if (!entry) return std::nullopt;
    // Every name is bound once onto a record of its own, so that what one entry leaves out is the default.
    return Utils::ParseDictionaryToClass(entry->d(), aFlash, LightFlashData{});
}

Handle<SceneObject> Lights::AddLightFlash(const std::string& aFlash, SceneObject& anObject) {
    return AddLightFlash(aFlash, anObject.Position(), &anObject);
}

Handle<SceneObject> Lights::AddLightFlash(const std::string& aFlash, Vector3 aPosition,
                                          SceneObject* anObject) {
    std::optional<LightFlashData> flash = FindFlash(aFlash);
    if (!flash) return nullptr;
    flash->key = aFlash;
    flash->referenceObject = anObject;
    flash->referencePosition = aPosition;
    return AddLightFlash(*flash);
}

Handle<SceneObject> Lights::AddLightFlash(const LightFlashData& aLightFlashData) {
    const Handle<SceneObject> light = GetLight();
    if (!light) return nullptr;
    // The script is added new for each flash, which works because ReturnLight has removed the last
    // one.
    light->Add<LightFlashScript>()->Initialize(aLightFlashData);
    SceneObject* reference = aLightFlashData.referenceObject;
    // Attached, the light moves with the object and can be destroyed with it. Otherwise it stays
    // where the object was at that moment, or at the given position.
    if (aLightFlashData.parent && reference) {
        TransformExtensions::ResetToParent(light, reference);
    } else {
        light->SetPosition(reference ? reference->Position() : aLightFlashData.referencePosition);
    }
    return light;
}

Handle<SceneObject> Lights::GetLight() {
    if (!initialized) return nullptr;
    // Dead handles must go first, since the lights taken below are used without a test.
    ReplaceLostLights();
    if (freeLights.empty()) {
        // With no light at all there is nothing to flash; otherwise the oldest flash gives its light up.
        if (inUseLights.empty()) return nullptr;
        // This puts the light on the free list, so front() below has something to return.
        ReturnLight(*inUseLights.front());
    }
    const Handle<SceneObject> light = freeLights.front();
    freeLights.erase(freeLights.begin());
    light->SetParent(nullptr);
    light->SetActive(true);
    // Joining at the back keeps the list in order of age.
    inUseLights.push_back(light);
    return light;
}

void Lights::ReturnLight(SceneObject& anObject) {
    std::erase_if(inUseLights, [&](const Handle<SceneObject>& aLight) { return aLight.Get() == &anObject; });
    // The script has to be gone at once, as GetLight may hand the same light to a new flash
    // straight away. When the script itself calls this, it is destroyed in the process, so it must
    // not touch its members afterwards.
    for (const Handle<Component>& component : anObject.GetAll()) {
        if (!component.As<Light>()) component->DestroyNow();
    }
    if (parentObject) TransformExtensions::ResetToParent(anObject, parentObject);
    anObject.SetActive(false);
    freeLights.emplace_back(anObject);
}

void LightFlashScript::Initialize(const LightFlashData& aFlashData) {
    flashData = aFlashData;
    // The duration counts down, so the full length is kept as the divisor for the fade.
    flashData.sourceDuration = flashData.duration;
    lightComponent = Object().Get<Light>();
    if (!lightComponent) return;
    lightComponent->range = flashData.range;
    lightComponent->intensity = flashData.intensity;
    lightComponent->color = flashData.color;
}

void LightFlashScript::OnFrame() {
    if (Game::state.paused) return;
    deltaTime = Time::Delta();
    // Back to the pool before the object that it follows takes it along.
    const Handle<SceneObject> followed = Object().Parent();
    if (followed && followed->IsDestroyRequested()) {
        Lights::ReturnLight(Object());
        return;
    }
    // The delay has to run out first; the frame that uses up its last bit does no fading yet.
    if (flashData.delay > 0.0f) {
        flashData.delay -= deltaTime;
        return;
    }
    flashData.duration -= deltaTime;
    if (lightComponent) {
        // A linear fade: an intensity of 2.5 over 0.05 seconds is down to 1.5 when 0.03 remain.
        lightComponent->intensity = flashData.intensity * flashData.duration / flashData.sourceDuration;
    }
    if (flashData.duration < 0.0f) Lights::ReturnLight(Object());
}
