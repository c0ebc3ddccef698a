#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Behaviour.h"
#include "vehicles/cameras/CameraData.h"
#include "vehicles/cameras/CameraSettings.h"

class Camera;
class Dictionary;

// Moves one camera in the mode that its record names, after everything else has moved. Starting a mode
// replaces that mode's record and leaves the others as they were. Each mode has its own source file; the
// race view's moving parts are ChaseRig. The mimic mode alone moves in the physics step.
class CameraScript final : public Behaviour {
public:
    void Initialize(std::shared_ptr<CameraData> aCameraData);
    // Starts the mode of `cameraData->state`.
    void InitializeSettings();
    // Snaps to the mode's place, in the Mimic and ChaseFollow modes.
    void InstaSet();
    void Reset();

    // The developers' flying camera, which stops time and hides the interface.
    void InitializeFree();
    void DeInitializeFree();

    // One step of smoothing at rate `k` from `x0`, towards a goal that moved from `y0` to `yt` in time `t`.
    static Vector3 SuperSmoothLerp(Vector3 x0, Vector3 y0, Vector3 yt, float t, float k);
    // What a GIF recording of these settings holds in memory, in megabytes.
    static float EstimatedGifMegabytes(const CameraData& aData, float anAspect);

    Handle<Camera> cameraObject;
    std::shared_ptr<CameraData> cameraData = std::make_shared<CameraData>();
    CameraMouseSettings mouseSettings;
    CameraSettingsFollow follow;
    CameraSettingsMimic mimic;
    std::optional<CameraSettingsFree> free;
    CameraSettingsLookAt lookAt;
    CameraSettingsChaseFollow chaseFollow;
    Handle<SceneObject> audioObject;        // the listener, which stands where the camera is
    Handle<SceneObject> targetCameraPoint;  // where the chase view first stood, riding with that car
    float maxDistanceDelta = 5.0f;          // the chase pivot's longest move in a frame

private:
    int Order() const override { return HookOrder::cameras; }
    void OnPhysicsStep() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;

    void UpdateStats();
    const Dictionary& SetEntry() const;
    // Found by name, so a new set reuses them, or else made.
    Handle<SceneObject> Anchor(std::string_view aRole) const;
    // The running shake's offset for this step. The follow mode swings it at the rate of its power, the
    // others at the rate of its full length.
    Vector3 ShakeOffset(float aDeltaTime, bool aRateIsPower);

    void InitializeFollow(bool reParse = true);
    void ResetFollow();
    void UpdateFollow();
    void PlaceFollowAnchors();
    Vector3 ClearFollowView();
    Vector3 FollowUp();
    void UpdateMouseInput();

    void InitializeMimic(bool reParse = true);
    void UpdateMimic();
    void MimicInstaSet();
    void InitializeLookAt(bool reParse = true);
    void UpdateLookAt();

    void InitializeChaseFollow(bool reParse = true);
    void UpdateChaseFollow(bool anInstaSet);
    void UpdateRaceView(const CarScript& aCar);
    void MovePivot(bool anInstaSet);
    void ChaseFollowInstaSet();

    void ReadDeveloperKeys();
    void UpdateFree();
    bool FlyFree(float aStep);   // true while a movement key is held
    bool AimFree(float anEase);  // true when it rolled, looked at the pick or made a new one
    Routine TakeScreenShot();
    void DrawFreeOverlay();
    void DrawGifPanel();
    void StartGifRecorder();
    void StopGifRecorder();

    Cameras::States previousState = Cameras::States::None;
    bool previousUseUnscaledDeltaTime = false;
};
