/*
 * Keeps the list of cameras and the active one, and passes settings, shakes and picture options to
 * their scripts and components. AddCamera numbers a new camera and makes the first one active.
 * UpdateSettings loads a named set into a camera's CameraData, restarts its mode and then sets the
 * target through UpdateSetting, which looks for a field by name in the CameraData and then in the
 * running mode's record. The overloads without a camera act on activeCamera.
 */
#include "vehicles/cameras/Cameras.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ImageEffects.h"
#include "engine/scene/Scene.h"
#include "foundation/Audio.h"
#include "foundation/Data.h"
#include "foundation/Game.h"
#include "foundation/Loader.h"
#include "foundation/Utils.h"
#include "vehicles/cameras/CameraData.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/FieldAccess.h"

// Starts as a default record, so it can be read before the first camera exists.
std::shared_ptr<CameraData> Cameras::activeCameraData = std::make_shared<CameraData>();

namespace {
// Gives null both for a null camera and for one without a script, so callers need a single test.
CameraScript* ScriptOf(SceneObject* aCamera) {
    return aCamera ? aCamera->Get<CameraScript>().Get() : nullptr;
}

// Cull distances of layers 11 to 16 by quality; 0 is the far plane.
struct CullingRow {
    std::string_view quality;
    std::array<float, 6> distances;
};
constexpr CullingRow cullingTable[] = {
    {"Fastest", {150, 500, 0, 200, 275, 75}},
    {"Simple", {300, 750, 0, 500, 700, 150}},
};
constexpr int firstCulledLayer = 11;
}  // namespace

void Cameras::Initialize() {
    allCameras.clear();
    initialized = true;
}

// A handle may already be empty if its camera went away by itself. The list is emptied but stays
// initialized, so the next camera is number 1 again.
void Cameras::Reset() {
    if (!initialized) return;
    for (const Handle<CameraScript>& camera : allCameras) {
        if (camera) camera->Object().Destroy();
    }
    allCameras.clear();
}

Handle<SceneObject> Cameras::AddCamera() {
    if (!initialized) Initialize();
    // Counts from 1. The number goes into the object's name and into the id, from which
    // CameraScript::Anchor builds the names of its helper objects.
    const int number = static_cast<int>(allCameras.size()) + 1;
    Handle<SceneObject> camera = Loader::LoadSceneObject("Cameras/DefaultCameraHQ");
    if (!camera) {
        Log::Error("[Cameras] AddCamera(). The camera resource Prefabs/Cameras/DefaultCameraHQ is missing.");
        return nullptr;
    }
    camera->SetName(fmt::format("Camera{}", number));

    auto cameraData = std::make_shared<CameraData>();
    Utils::ParseDictionaryToClass(Data::shared.At("Cameras").d().At("Default").d(), *cameraData);
    // Set after the parse, so that the default set cannot overwrite it.
    cameraData->id = number;

    const Handle<CameraScript> script = camera->Add<CameraScript>();
    // Starts the mode that the default set has just written into the record, so it must follow the
    // parse.
    script->Initialize(cameraData);
    // A track's camera is new, and shows the picture that the options page has chosen.
    SetAmbientOcclusion(camera.Get(), Settings::graphics.AmbientOcclusion);
    SetMotionBlur(camera.Get(), Settings::graphics.MotionBlur);
    // The new camera is not in the list yet, so an empty list means that this is the first one.
    // Later cameras start inactive and leave the active camera and the audio target alone.
    if (allCameras.empty()) {
        activeCamera = camera;
        activeCameraScript = script;
        activeCameraData = cameraData;
        Audio::SetTarget(camera);
    } else {
        camera->SetActive(false);
    }
    allCameras.push_back(script);
    return camera;
}

void Cameras::UpdateSettings(std::string aSetting, SceneObject* aTarget) {
    UpdateSettings(activeCamera.Get(), std::move(aSetting), aTarget);
}

// The order matters. The set's name is stored before InitializeSettings, because the mode reads
// its own record through that name. The target follows, because starting a mode replaces the
// record that holds it. The snap comes last, so that it uses the new target.
void Cameras::UpdateSettings(SceneObject* aCamera, std::string aSetting, SceneObject* aTarget) {
    Log::Info("[Cameras] UpdateSettings to: {}", aSetting);
    CameraScript* script = ScriptOf(aCamera);
    if (!script) return;
    const DicEntry* entry = Data::shared.At("Cameras").d().Find(aSetting);
    // An unknown set leaves the camera in its present mode with its present settings.
    if (!entry) {
        Log::Warning("[CameraManager] Set does not exist. Please check SharedData.txt");
        return;
    }
    CameraData& cameraData = *script->cameraData;
    Utils::ParseDictionaryToClass(entry->d(), cameraData);
    cameraData.settings = aSetting;
    script->InitializeSettings();

    // A target passed in wins over the one named in the set. Otherwise the name is looked up in
    // the scene, unless it is still the default "None".
    if (aTarget) {
        UpdateSetting("targetName", aTarget->Name(), aCamera);
        UpdateSetting("target", Handle<SceneObject>(aTarget), aCamera);
    } else if (const auto name = GetSetting("targetName", aCamera)) {
        const std::string* targetName = std::get_if<std::string>(&*name);
        if (targetName && *targetName != "None") UpdateSetting("target", Scene::Find(*targetName), aCamera);
    }
    if (cameraData.state == States::Mimic || cameraData.state == States::ChaseFollow) script->InstaSet();
}

// The CameraData is tried first, so a field there hides one of the same name in the mode's record.
// The free mode's record can be read through GetSetting but not written here.
void Cameras::UpdateSetting(std::string_view aSetting, const Value& aValue, SceneObject* aCamera) {
    CameraScript* script = ScriptOf(aCamera);
    if (!script) return;
    if (FieldAccess::Set(*script->cameraData, aSetting, aValue)) return;
    switch (script->cameraData->state) {
        case States::Follow: FieldAccess::Set(script->follow, aSetting, aValue); break;
        case States::Mimic: FieldAccess::Set(script->mimic, aSetting, aValue); break;
        case States::LookAt: FieldAccess::Set(script->lookAt, aSetting, aValue); break;
        case States::ChaseFollow: FieldAccess::Set(script->chaseFollow, aSetting, aValue); break;
        case States::None:
        case States::Free: break;
    }
}

std::optional<Cameras::Value> Cameras::GetSetting(std::string_view aSetting, SceneObject* aCamera) {
    CameraScript* script = ScriptOf(aCamera);
    if (!script) return std::nullopt;
    // Same order as in UpdateSetting, so a name reads back from the place where it was written.
    if (auto value = FieldAccess::Get(*script->cameraData, aSetting)) return value;
    switch (script->cameraData->state) {
        case States::Follow: return FieldAccess::Get(script->follow, aSetting);
        case States::Mimic: return FieldAccess::Get(script->mimic, aSetting);
        case States::LookAt: return FieldAccess::Get(script->lookAt, aSetting);
        case States::ChaseFollow: return FieldAccess::Get(script->chaseFollow, aSetting);
        // The free record is an optional and may be empty even in this state.
        case States::Free: return script->free ? FieldAccess::Get(*script->free, aSetting) : std::nullopt;
        case States::None: break;
    }
    return std::nullopt;
}

void Cameras::AllowInput(SceneObject* aCamera, bool aState) {
    CameraScript* script = ScriptOf(aCamera);
    if (!script) return;
    script->cameraData->allowInput = aState;
    // Restarts the follow, mimic or free mode; in the other modes Reset changes nothing.
    script->Reset();
}

// Works out the shake separately for each camera that accepts shakes, since its strength can
// depend on the distance to that camera. A new shake replaces the one at the front, the one that
// ShakeOffset plays, so shakes do not add up or queue here.
void Cameras::AddShake(Vector3 aPosition, float aDuration, Vector3 aDirection, float aPower) {
    for (const Handle<CameraScript>& camera : allCameras) {
        if (!camera || !camera->cameraData->shake) continue;
        CameraShakeData shake(aPosition, 0.0f, aDuration, aDirection, aPower, camera->Object().Position());
        auto& shakes = camera->cameraData->shakes;
        if (shakes.empty()) {
            shakes.push_back(shake);
        } else {
            shakes[0] = shake;
        }
    }
}

// Switching the effects off would stop the depth texture, which this renderer never makes on its own.
void Cameras::SetImageEffects(SceneObject* /*aCamera*/, bool /*aState*/) {}

void Cameras::SetAmbientOcclusion(GraphicsData::AmbientOcclusionSettings aState) {
    SetAmbientOcclusion(activeCamera.Get(), aState);
}

// Off disables the effect and leaves its preset as it was; any other level enables it and picks
// the matching preset.
void Cameras::SetAmbientOcclusion(SceneObject* aCamera, GraphicsData::AmbientOcclusionSettings aState) {
    if (!initialized || !aCamera) return;
    const Handle<AmbientOcclusion> effect = aCamera->Get<AmbientOcclusion>();
    if (!effect) return;
    using Levels = GraphicsData::Levels;
    effect->SetEnabled(aState != Levels::Off);
    if (aState == Levels::Low) effect->preset = AmbientOcclusion::Preset::Fastest;
    if (aState == Levels::Medium) effect->preset = AmbientOcclusion::Preset::Normal;
    if (aState == Levels::High) effect->preset = AmbientOcclusion::Preset::HighestQuality;
}

void Cameras::SetMotionBlur(GraphicsData::MotionBlurSettings aState) {
    SetMotionBlur(activeCamera.Get(), aState);
}

void Cameras::SetMotionBlur(SceneObject* aCamera, GraphicsData::MotionBlurSettings aState) {
    if (!initialized || !aCamera) return;
    const Handle<MotionBlur> effect = aCamera->Get<MotionBlur>();
    if (!effect) return;
    using Levels = GraphicsData::Levels;
    effect->SetEnabled(aState != Levels::Off);
    if (aState == Levels::Low) effect->qualityLevel = 0;
    if (aState == Levels::Medium) effect->qualityLevel = 1;
    // The quality levels are not consecutive: High goes from 1 straight to 3.
    if (aState == Levels::High) effect->qualityLevel = 3;
}

void Cameras::SetCullingDistances(std::string_view aQualitySetting) {
    SetCullingDistances(activeCamera.Get(), aQualitySetting);
}

// Clears every layer first, so a quality without a row in the table ends with all layers drawn to
// the far plane. "Fastest" gives layer 11 a distance of 150 and layer 12 one of 500, and leaves
// layer 13 at 0. The array must reach at least layer 16.
void Cameras::SetCullingDistances(SceneObject* aCamera, std::string_view aQualitySetting) {
    if (!initialized || !aCamera) return;
    const Handle<Camera> camera = aCamera->Get<Camera>();
    if (!camera) return;
    camera->layerCullDistances.fill(0.0f);
    for (const CullingRow& row : cullingTable) {
        if (row.quality != aQualitySetting) continue;
        std::copy(row.distances.begin(), row.distances.end(),
                  camera->layerCullDistances.begin() + firstCulledLayer);
    }
    Log::Info("[CameraManager] SetCullingDistances. Quality = {}", aQualitySetting);
}

// Looks at the whole list, not just the active camera, and skips handles whose camera is gone.
bool Cameras::IsStillFreeActive() {
    if (!initialized) return false;
    return std::any_of(allCameras.begin(), allCameras.end(), [](const Handle<CameraScript>& aCamera) {
        return aCamera && aCamera->cameraData->state == States::Free;
    });
}
