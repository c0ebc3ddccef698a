/*
 * Starts three silent, endless loops on the car and from then on only changes their volume and
 * pitch. `Update` works out the gear's threshold, shifts by at most one gear, derives the engine
 * factor from the speed share and passes it to `SetPitch`, then mixes the volumes. Without a real
 * driver, or when disabled, all three fall silent but stay alive, ready to be mixed again.
 */
#include "vehicles/effects/CarSound.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "vehicles/CarScript.h"

namespace {
constexpr float nearDistance = 10.0f;
constexpr float farDistance = 30.0f;
constexpr float nitroPitch = 3.5f;
constexpr float airbornePitch = 3.0f;
constexpr float pitchGlide = 0.1f;     // of the way per frame
constexpr float volumeFollow = 0.01f;  // of the way per frame that the volume keeps
constexpr float rpmToPitch = 1.6f;
}  // namespace

void CarSound::Initialize(CarScript& aCarScript) {
    carScript = &aCarScript;
    const Handle<SceneObject> car = &aCarScript.Object();
    idleSound = Audio::PlaySFX3D("Vehicles/DefaultStationair", car, 0.0f, -1, nearDistance, farDistance);
    drivingSound = Audio::PlaySFX3D("Vehicles/DefaultStationair", car, 0.0f, -1, nearDistance, farDistance);
    driftSound = Audio::PlaySFX3D("Vehicles/Skid", car, 0.0f, -1, nearDistance, farDistance);
}

void CarSound::Silence() {
    for (const Handle<AudioSource>& source : {idleSound, drivingSound, driftSound}) {
        if (source) source->SetVolume(0.0f);
    }
}

void CarSound::Update() {
    if (Game::state.paused || !carScript) return;
    const CarScript& car = *carScript;
    if (!enabled || !car.controller || car.controller->type == Vehicles::Controller::Empty) {
        Silence();
        return;
    }
    const VehicleInputController& controller = *car.controller;
    // With `maxGear` 5 this runs from 1/6 in first gear to 1 in gear 6. It is never zero, which
    // the division below relies on. It is taken before the shift, so a new gear is heard one frame
    // later.
    gearSwitch = static_cast<float>(currentGear) / static_cast<float>(maxGear + 1);
    ShiftGear();
    // In gear 3 at a speed share of 0.4 this gives 1.5 * (0.4 / 0.5) = 1.2, and so a pitch of
    // 1.92.
    engineRPM = (gearSwitch + 1.0f) * std::abs(car.settings.currentSpeedPerc / gearSwitch);
    SetPitch(car);

    const float target = controller.verAxis > 0.0f ? 1.0f : 0.5f;
    // Only a hundredth of the gap is left after each frame: letting go of the throttle takes the
    // volume from 1 to 0.505 at once.
    currentVolume = target + (currentVolume - target) * volumeFollow;
    // The driving loop is at its fullest from a speed of 2.5, and the idling loop has faded out at
    // 10.
    const float c = std::abs(car.settings.currentSpeed) * 4.0f;
    if (drivingSound) drivingSound->SetVolume(std::min(c / 10.0f, 1.0f) * currentVolume);
    if (idleSound) idleSound->SetVolume(1.0f - std::min(c / 40.0f, 1.0f));
    // The brake's own screech is left out: the engine factor never comes near the revolutions it waits for.
    if (controller.verAxis > 0.0f) brakeToggle = true;
    const bool skidding = controller.drift && car.hovering;
    if (driftSound) driftSound->SetVolume(skidding ? std::min(c / 10.0f, 1.0f) * currentVolume * 0.7f : 0.0f);
}

// Gear 4 holds between shares of 3/6 and 4/6: above that it shifts up, but only under throttle,
// and below it down.
void CarSound::ShiftGear() {
    const CarScript& car = *carScript;
    const float share = car.settings.currentSpeedPerc;
    if (share > gearSwitch) {
        if (car.controller->verAxis > 0.0f && currentGear < maxGear + 1) ++currentGear;
    } else if (currentGear >= 2 &&
               share < static_cast<float>(currentGear - 1) / static_cast<float>(maxGear + 1)) {
        --currentGear;
    }
}

void CarSound::SetPitch(const CarScript& aCar) {
    // Glides start from the pitch the source really has, which is the clamped one.
    const float current = drivingSound ? drivingSound->pitch : pitch;
    if (aCar.nitro) {
        pitch = current + (nitroPitch - current) * pitchGlide;
    } else if (aCar.hovering) {
        pitch = engineRPM * rpmToPitch;
    } else {
        pitch = current + (airbornePitch - current) * pitchGlide;
    }
    if (drivingSound) drivingSound->pitch = std::clamp(pitch, 0.0f, 4.0f);
}

void CarSound::Destroy() {
    // Pointers to the members are used so that the handles themselves are cleared, not copies of
    // them.
    for (Handle<AudioSource>* source : {&idleSound, &drivingSound, &driftSound}) {
        if (*source) (*source)->Destroy();
        *source = nullptr;
    }
}
