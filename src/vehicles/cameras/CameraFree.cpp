// The developers' flying camera, with the screenshot key and the GIF recorder's keys. It stops time and hides
// the interface, so a scene can be looked at from anywhere and photographed.
#include <cmath>

#include "combat/projectiles/Projectiles.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "foundation/Settings.h"
#include "interface/Interface.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/GifRecorder.h"

namespace {
constexpr float pickReach = 150.0f;
// With a movement key held the aim turns fully to its target, so that stays centred during the
// flight; at rest each update turns 0.3 of the way.
constexpr float heldEase = 1.0f;
constexpr float idleEase = 0.3f;

bool Released(Key aKey) {
    return Input::Released(aKey);
}
}  // namespace

void CameraScript::ReadDeveloperKeys() {
    const bool inFree = cameraData->state == Cameras::States::Free;
    // Releasing C with both other keys held toggles the camera. The state is read again below, so
    // a camera opened here is already updated in this call, and a closed one, whose settings are
    // gone, isn't.
    if (Input::Held(Key::LeftAlt) && Input::Held(Key::LeftShift) && Released(Key::C)) {
        if (inFree) {
            DeInitializeFree();
        } else {
            InitializeFree();
        }
    } else if (!inFree && Released(Key::PrintScreen)) {
        // In the free view UpdateFree takes the picture instead, as it has the details to hide
        // first.
        Cameras::SaveScreenShot();
    }
    if (cameraData->state == Cameras::States::Free) UpdateFree();

    CameraData& data = *cameraData;
    if (data.gifRecorderAllowed && data.gifRecorderMode == CameraData::GifRecorderModes::Manual &&
        Released(Key::BackQuote)) {
        if (data.gifRecorder) {
            data.gifRecorder->TogglePause();
        } else {
            StartGifRecorder();
        }
    }
    data.gifRecorderActive = static_cast<bool>(data.gifRecorder);
}

void CameraScript::InitializeFree() {
    Log::Error("[CameraScript] InitializeFree()");
    if (Settings::audio.SoundEffects) Audio::MuteSFX3D(true);
    Cameras::isFreeActive = true;
    // Each flight starts with fresh settings. The interface's visibility, the cursor and the
    // camera's state are noted before they are overwritten, so that DeInitializeFree can put them
    // back.
    free.emplace();
    free->sourceCanvasEnabled = Interface::GetVisibility();
    Interface::SetVisibility(false);

    previousState = cameraData->state;
    previousUseUnscaledDeltaTime = cameraData->useUnscaledDeltaTime;
    cameraData->state = Cameras::States::Free;
    // The time scale is set to 0 below, and the camera's own delta must not stop with it.
    cameraData->useUnscaledDeltaTime = true;

    free->cursorLocked = Input::cursorLocked;
    free->cursorVisible = Input::cursorVisible;
    Input::cursorLocked = false;
    Input::cursorVisible = true;

    free->sourceFov = cameraObject ? cameraObject->fieldOfView : 60.0f;
    free->sourceShowDetailsDuration = free->showDetailsDuration;
    if (Game::state.freezeAllowed) Game::state.frozen = true;
    Projectiles::FreeCameraSetup(true);
    Time::SetScale(0.0f);
}

void CameraScript::DeInitializeFree() {
    Log::Error("[CameraScript] DeInitializeFree()");
    // Behind the pause page the game must stay stopped and its 3D sound muted.
    const bool paused = Game::state.paused;
    if (Settings::audio.SoundEffects && !paused) Audio::MuteSFX3D(false);
    if (free) {
        Interface::SetVisibility(free->sourceCanvasEnabled);
        Input::cursorLocked = free->cursorLocked;
        Input::cursorVisible = free->cursorVisible;
    }
    cameraData->state = previousState;
    cameraData->useUnscaledDeltaTime = previousUseUnscaledDeltaTime;
    // Time resumes at full scale or stays stopped behind the pause page; a scale chosen with the
    // bracket keys isn't kept.
    Time::SetScale(paused ? 0.0f : 1.0f);
    Cameras::SetDepthOfField(false);
    Cameras::isFreeActive = Cameras::IsStillFreeActive();
    if (Game::state.freezeAllowed) Game::state.frozen = false;
    Projectiles::FreeCameraSetup(false);

    previousState = Cameras::States::None;
    previousUseUnscaledDeltaTime = false;
    // Comes last because the interface and cursor values above are read from it.
    free.reset();
}

void CameraScript::UpdateFree() {
    CameraSettingsFree& settings = *free;
    Input::cursorLocked = false;
    Input::cursorVisible = true;

    if (Released(Key::PrintScreen) || Input::Released(MouseButton::Middle)) {
        // The setting is remembered and the details hidden now; TakeScreenShot brings them back
        // after its second wait.
        settings.storedShowDetails = settings.showDetails;
        settings.showDetails = false;
        StartRoutine(TakeScreenShot(), "TakeScreenShot");
    }
    if (Released(Key::Tab)) settings.showDetails = !settings.showDetails;
    // While the details are shown, the keys and mouse movements below leave the camera alone.
    if (settings.showDetails) return;

    float move = settings.speed;
    float timeStep = settings.timeScaleSpeed;
    // Shift makes both steps ten times as large, Alt cuts only the movement to a tenth, and Shift
    // wins if both are held.
    if (Input::Held(Key::LeftShift)) {
        move *= 10.0f;
        timeStep *= 10.0f;
    } else if (Input::Held(Key::LeftAlt)) {
        move *= 0.1f;
    }
    const float ease = FlyFree(move) ? heldEase : idleEase;

    if (cameraObject) cameraObject->fieldOfView -= Input::Player().Axis("MouseAxis3") * settings.fovSpeed;
    if (Released(Key::LeftBracket)) Time::SetScale(std::max(0.0f, Time::Scale() - timeStep));
    if (Released(Key::RightBracket)) Time::SetScale(std::min(1.0f, Time::Scale() + timeStep));

    const bool aimed = AimFree(ease);
    if (Input::Held(Key::R) && cameraObject) cameraObject->fieldOfView = settings.sourceFov;
    // Releasing the left button forgets the picked object, so the next press picks anew. Rolling
    // with both buttons counts as aimed and so keeps the pick.
    if (!aimed) {
        settings.lookAtObject = nullptr;
        settings.lookAtPosition = Vector3::zero;
        settings.lookAtRenderer = nullptr;
    }
    Input::cursorVisible = !settings.lookAtActive && !Input::Held(MouseButton::Right);
}

// Each held key adds a full step, so two at once move along both directions. Opposite keys cancel
// out yet still count as movement for the easing.
bool CameraScript::FlyFree(float aStep) {
    struct Thrust {
        Key key;
        Vector3 direction;
    };
    static constexpr Thrust thrusts[] = {
        {Key::W, Vector3::forward}, {Key::S, Vector3::back}, {Key::D, Vector3::right},
        {Key::A, Vector3::left},    {Key::E, Vector3::up},   {Key::Q, Vector3::down},
    };
    bool moved = false;
    for (const Thrust& thrust : thrusts) {
        if (!Input::Held(thrust.key)) continue;
        Object().MoveBy(thrust.direction * aStep);
        moved = true;
    }
    return moved;
}

// Both buttons together roll the camera and leave at once; left alone looks at a picked point,
// right alone turns the view. The result tells UpdateFree whether to keep the pick.
bool CameraScript::AimFree(float anEase) {
    CameraSettingsFree& settings = *free;
    SceneObject& camera = Object();
    const InputPlayer& player = Input::Player();
    const float turn = settings.mouseMultiplier;
    if (Input::Held(MouseButton::Left) && Input::Held(MouseButton::Right)) {
        camera.TurnBy({0.0f, 0.0f, player.Axis("MouseAxis1") * turn});
        return true;
    }
    bool aimed = false;
    settings.lookAtActive = Input::Held(MouseButton::Left);
    if (settings.lookAtActive && settings.lookAtObject) {
        // The point is kept in the object's own space, so the aim follows an object that moves or
        // turns.
        Vector3 goal = settings.lookAtObject->TransformPoint(settings.lookAtPosition);
        if (Input::Held(Key::Space) && settings.lookAtRenderer)
            goal = settings.lookAtRenderer->WorldBounds().center;
        const Quaternion look = Quaternion::Look(goal - camera.Position(), Vector3::up);
        camera.SetRotation(Lerp(camera.Rotation(), look, anEase));
        aimed = true;
    } else if (settings.lookAtActive && cameraObject) {
        // Nothing is picked yet: this update only stores the hit, and the camera starts to turn
        // towards it on the next one. A miss is tried again for as long as the button is held.
        const Ray ray = cameraObject->ScreenPointToRay(Input::MousePosition());
        if (const RayHit hit = Physics::RayCast(ray, pickReach)) {
            settings.lookAtObject = hit.object;
            settings.lookAtPosition = hit.object->InverseTransformPoint(hit.point);
            settings.lookAtRenderer = hit.object->Get<Renderer>();
            aimed = true;
        }
    }
    if (Input::Held(MouseButton::Right)) {
        camera.TurnBy({-player.Axis("MouseAxis2") * turn, 0.0f, 0.0f});
        // Turning sideways around the world's up, not around an axis of the camera, adds no roll
        // to a level view.
        camera.TurnAround(camera.Position(), Vector3::up, player.Axis("MouseAxis1") * turn);
    }
    return aimed;
}

Routine CameraScript::TakeScreenShot() {
    co_await EndOfFrame();
    Cameras::SaveScreenShot();
    // The engine takes the picture when the next frame is drawn, and that one must not show the overlay.
    co_await EndOfFrame();
    // The free camera may have been closed during the waits, and its settings are then gone.
    if (free) free->showDetails = free->storedShowDetails;
}

// Call it only while gifRecorder is empty, as ReadDeveloperKeys does: a second call would replace
// the handle through which StopGifRecorder destroys the recorder.
void CameraScript::StartGifRecorder() {
    cameraData->gifRecorder = Object().Add<GifRecorder>();
    cameraData->gifRecorder->Initialize(cameraData);
    cameraData->gifRecorderActive = true;
}

void CameraScript::StopGifRecorder() {
    if (cameraData->gifRecorder) cameraData->gifRecorder->Destroy();
    cameraData->gifRecorder = nullptr;
    cameraData->gifRecorderActive = false;
}
