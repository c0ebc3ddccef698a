#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/Fields.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Settings.h"

class CameraScript;
struct CameraData;

// The cameras of the current track. The game steers one by naming a set of the shared data section
// "Cameras", which chooses a mode and its values. An operation without a camera acts on the active one, and
// does nothing while there is none.
class Cameras {
public:
    enum class States { None, Follow, Mimic, Free, LookAt, ChaseFollow };
    NESTED_ENUM_NAMES(States, None, Follow, Mimic, Free, LookAt, ChaseFollow)

    using Value = std::variant<bool, int, float, std::string, Vector3, States, Handle<SceneObject>>;

    static void Initialize();
    static void Reset();
    // The first camera of a track becomes the active one; later ones start inactive.
    static Handle<SceneObject> AddCamera();

    // Without a target the set's "targetName" is looked up. An unknown set is logged and changes nothing.
    static void UpdateSettings(std::string aSetting, SceneObject* aTarget = nullptr);
    static void UpdateSettings(SceneObject* aCamera, std::string aSetting, SceneObject* aTarget);

    // One field of the camera's record, or else of its present mode's. An unknown name is ignored.
    static void UpdateSetting(std::string_view aSetting, const Value& aValue,
                              SceneObject* aCamera = activeCamera);
    static std::optional<Value> GetSetting(std::string_view aSetting, SceneObject* aCamera = activeCamera);

    static void AllowInput(bool aState) { AllowInput(activeCamera, aState); }
    static void AllowInput(SceneObject* aCamera, bool aState);

    // With a direction, `aPower` is the size of the shake. With none the shake points away from its
    // position, and `aPower` is the distance at which it is no longer felt. It cuts off a running shake.
    static void AddShake(Vector3 aPosition, float aDuration, Vector3 aDirection, float aPower);

    static void SetImageEffects(bool aState) { SetImageEffects(activeCamera, aState); }
    static void SetImageEffects(SceneObject* aCamera, bool aState);
    static void SetAmbientOcclusion(GraphicsData::AmbientOcclusionSettings aState);
    static void SetAmbientOcclusion(SceneObject* aCamera, GraphicsData::AmbientOcclusionSettings aState);
    static void SetMotionBlur(GraphicsData::MotionBlurSettings aState);
    static void SetMotionBlur(SceneObject* aCamera, GraphicsData::MotionBlurSettings aState);
    static void SetCullingDistances(std::string_view aQualitySetting);
    static void SetCullingDistances(SceneObject* aCamera, std::string_view aQualitySetting);

    // The cameras have no depth of field, which a phone cannot afford; the pages still say what they want.
    static bool IsDepthOfFieldEnabled(SceneObject* /*aCamera*/ = nullptr) { return false; }
    static void SetDepthOfField(bool /*aState*/) {}
    static void SetDepthOfField(SceneObject* /*aCamera*/, bool /*aState*/) {}
    static void SetFocusDistance(float /*aDistance*/, float /*anAperture*/) {}
    static void SetFocusDistance(SceneObject* /*aCamera*/, float /*aDistance*/, float /*anAperture*/) {}

    static bool IsStillFreeActive();
    // The build's name without apostrophes, and the local date and time.
    static std::string ScreenShotName();
    // Into "ScreenShots" in the data folder, two to four times the screen's size while that digit is held.
    static void SaveScreenShot();

    static inline bool initialized = false;
    static inline std::vector<Handle<CameraScript>> allCameras;
    static inline Handle<SceneObject> activeCamera;
    static inline Handle<CameraScript> activeCameraScript;
    static std::shared_ptr<CameraData> activeCameraData;  // never none: it outlasts its camera
    static inline bool isFreeActive = false;
};
