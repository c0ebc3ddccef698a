/*
 * Runs the camera show before the finale and the scrolling credits after it, each ending by moving
 * the challenge to its next state. The pre-credits page saves the camera's settings, offset and
 * target when it opens, changes the camera shot by shot in a coroutine, and restores settings and
 * target in SkipSequence. The credits page advances one offset frame by frame, and reaching the
 * end takes the same path as pressing the next button.
 */
#include "interface/finale/FinalePages.h"

#include <algorithm>

#include "challenges/finale/Challenge37Script.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Audio.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

using FinaleStates = Challenge37Script::States;

void SetFinaleState(FinaleStates aState) {
    if (Challenge37Script::instance) Challenge37Script::instance->SetState(aState);
}

CameraSettingsChaseFollow* Follow() {
    return Cameras::activeCameraScript ? &Cameras::activeCameraScript->chaseFollow : nullptr;
}

SceneObject* CurrentCar() {
    return Vehicles::currentVehicle ? &Vehicles::currentVehicle->Object() : nullptr;
}

}  // namespace

void PreCreditsPanelScript::InitializeSpecific() {
    // These must be read before Sequence switches camera sets, since the glides and SkipSequence
    // return to them.
    storedCameraSettings = Cameras::activeCameraData->settings;
    if (const CameraSettingsChaseFollow* follow = Follow()) {
        storedPosition = follow->position;
        storedRotation = follow->rotation;
    }
    storedCameraTarget = Handle<SceneObject>(CurrentCar());
}

void PreCreditsPanelScript::ShowCameraSet(const char* aSet) const {
    Cameras::UpdateSettings(aSet, CurrentCar());
}

// Moves linearly from the value found at the first step: 1.5 s into a 3 s glide the share is 0.5,
// halfway to `anEnd`.
Routine PreCreditsPanelScript::Glide(bool aRotation, Vector3 anEnd, float aSeconds) {
    const CameraSettingsChaseFollow* first = Follow();
    if (!first) co_return;
    const Vector3 start = aRotation ? first->rotation : first->position;
    float elapsed = 0.0f;
    while (elapsed < aSeconds) {
        const float share = std::clamp(elapsed / aSeconds, 0.0f, 1.0f);
        // Fetched anew each frame, because the active camera script can change or vanish while the
        // coroutine waits.
        if (CameraSettingsChaseFollow* follow = Follow())
            (aRotation ? follow->rotation : follow->position) = start + (anEnd - start) * share;
        elapsed += Time::Delta();
        co_await EndOfFrame();
    }
}

Routine PreCreditsPanelScript::Sequence() {
    sequenceInProgress = true;
    Log::Info("[PreCreditsPanelScript] Sequence().");
    Interface::Fade("PreCreditsOut");
    co_await RealSeconds(0.1f);
    ShowCameraSet("DynFrontRight");
    co_await RealSeconds(0.01f);
    co_await WaitForSecondsSkippable(3.0f);
    co_await WaitForSecondsSkippable(5.0f);
    for (const char* set : cameraSets) {
        ShowCameraSet(set);
        Interface::Fade("PreCreditsOut");
        co_await WaitForSecondsSkippable(5.0f);
    }
    co_await WaitForSecondsSkippable(1.0f);
    // Read only after the last shot; a skipped show restores the camera and enters the track intro
    // without the closing glides and fade.
    if (skip) {
        SkipSequence();
        SetFinaleState(FinaleStates::TrackIntro);
        co_return;
    }
    // The show ends where the race camera sat, so the intro takes over without a jump.
    StartRoutine(Glide(false, storedPosition, glideSeconds), "GlidePosition");
    // Neither glide is awaited, so offset and turn move together; both take 3 s and are done well
    // within the 7 s wait below.
    StartRoutine(Glide(true, storedRotation, glideSeconds), "GlideRotation");
    co_await WaitForSecondsSkippable(7.0f);
    Interface::Fade("DefaultIn", [] { SetFinaleState(FinaleStates::TrackIntro); });
    co_await RealSeconds(0.15f);
    SkipSequence();
}

// Serves as the normal ending too, so both ways out leave the camera on the stored settings and
// target and the page closed.
void PreCreditsPanelScript::SkipSequence() {
    Log::Info("[PreCreditsPanelScript] SkipSequence().");
    PanelScript::SkipSequence();
    Cameras::UpdateSettings(storedCameraSettings, storedCameraTarget.Get());
    Interface::SetBars(false);
    Interface::SetPanelActive("PreCredits", false);
}

void CreditsPanelScript::InitializeSpecific() {
    creditsPlanes = Object().Find("CreditsPlanes");
    nextButton = Object().Find("CreditsNextBtn");
    if (nextButton) nextButton->SetActive(false);
    // Drops a call left from an earlier opening, which would show the button before its 10 s are
    // up.
    CancelCalls("ShowNextButton");
    CallAfter(nextButtonDelay, "ShowNextButton", [this] { ShowNextButton(); });
    scroll = true;
    // At the default speeds the 2764 units from -716 to 2048 take about 55 s untouched, or 14 s
    // with Down held.
    minOffset = offSet = -716.0f;
    offSetVector3 = {};
    if (creditsPlanes) creditsPlanes->SetLocalPosition({0.0f, minOffset, 0.0f});
    maxOffset = 2048.0f;
    Audio::PlayMusic("AListOfNames");
    Interface::Fade("CreditsOut");
}

void CreditsPanelScript::ShowNextButton() const {
    if (nextButton) nextButton->SetActive(true);
}

void CreditsPanelScript::OnFrame() {
    if (scroll) {
        const float frame = Time::Delta();
        // A held key replaces the automatic scroll instead of adding to it, and the clamps keep
        // the offset between the two ends.
        if (Input::Held(Key::Down))
            offSet = std::min(offSet + manualScrollSpeed * frame, maxOffset);
        else if (Input::Held(Key::Up))
            offSet = std::max(offSet - manualScrollSpeed * frame, minOffset);
        else
            offSet = std::min(offSet + autoScrollSpeed * frame, maxOffset);
        offSetVector3 = {0.0f, offSet, 0.0f};
        if (creditsPlanes) creditsPlanes->SetLocalPosition(offSetVector3);
    }
    // Once: the results page that this opens closes the credits, but should it not, the press is not
    // repeated every frame.
    if (scroll && offSet >= maxOffset) {
        scroll = false;
        OnButton("CreditsNextBtn");
    }
}

void CreditsPanelScript::OnButton(const std::string& aButtonName) {
    Log::Info("[CreditsPanelScript] OnButton(). Button was {}", aButtonName);
    if (aButtonName == "CreditsNextBtn") SetFinaleState(FinaleStates::Results);
    Audio::PlaySFX("Interface/Select");
    Audio::PlaySFX("Interface/Finish");
}

void RegisterFinalePageComponents() {
    ComponentRegistry::Add<PreCreditsPanelScript, CreditsPanelScript>();
}
