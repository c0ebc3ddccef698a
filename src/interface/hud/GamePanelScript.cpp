/*
 * Runs the HUD of the vehicle being driven. Each frame first deals with the pause keys, then makes
 * sure it follows the current vehicle, and only then refreshes clock, speed and weapon bars from
 * it. The weapon flags are worked out when the vehicle or its armed state changes, and the bars
 * read those flags every frame. The name tags are updated apart from this, in the late frame.
 * Closing the page drops the vehicle and the tags, and opening it builds the tags again.
 */
#include "interface/hud/GamePanelScript.h"

#include <fmt/format.h>

#include "challenges/Challenges.h"
#include "challenges/finale/Challenge37Script.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "foundation/kInput.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraData.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// The garage is itself a challenge, of type Menu, which is how the pause page gets its free-roam
// form there.
bool InGarage() {
    return Challenges::currentChallengeData.challengeType == ChallengeTypes::Menu;
}

void PauseGame() {
    Game::Pause();
    Interface::ShowPause(InGarage() ? Interface::PauseTypes::FreeRoam : Interface::PauseTypes::Challenge);
}

// The clock reads its minutes whole, its seconds and hundredths with two digits.
void ShowClock(const RaceTimeData& aTime, UiText* aMinutes, UiText* aSeconds, UiText* aHundredths) {
    if (aMinutes) aMinutes->text = std::to_string(aTime.minute);
    if (aSeconds) aSeconds->text = fmt::format("{:02}", aTime.second);
    if (aHundredths) aHundredths->text = fmt::format("{:02}", aTime.Hundredths());
}

}  // namespace

void GamePanelScript::OnPauseClick() {
    PauseGame();
}

void GamePanelScript::InitializeSpecific() {
    raceTimeData = {};
    speedoData = {};
    weaponsEnabled = specialAvailable = primaryAvailable = secondaryAvailable = false;
    indicators.Build(Object());
    // A pause key still held from the page before (the pause page's resume) must not pause again on release.
    holdKeys = Input::Held(Key::Escape) || Input::Held(Key::P) ? 1 : 0;
}

void GamePanelScript::ShutDownSpecific() {
    // With the vehicle forgotten, the next opening sees it as a new one, and FollowCurrentVehicle
    // sets its weapons up again.
    vehicleScript = nullptr;
    weaponsEnabled = specialAvailable = primaryAvailable = secondaryAvailable = false;
    indicators.Destroy();
}

Routine GamePanelScript::Sequence() {
    LogSequence();
    co_await RealSeconds(0.01667f);
    Audio::PlayMusic(Challenges::currentChallengeData.music);
    SkipSequence();
}

// Asks for the music as well, so a sequence cut short during its opening wait still starts it.
void GamePanelScript::SkipSequence() {
    PanelScript::SkipSequence();
    Audio::PlayMusic(Challenges::currentChallengeData.music);
}

bool GamePanelScript::ShouldPause() {
    return Input::Released(Key::Escape) || Input::Released(Key::P) ||
           Input::SystemPlayer().Released("Pause") || kInput::UIStartButtonUp || kInput::UISelectButtonUp;
}

void GamePanelScript::OnFrame() {
    SkipSequenceOnSubmit();
    // Under a free camera the HUD stands still: neither the pause keys nor the vehicle are looked
    // at here.
    if (Cameras::activeCameraScript &&
        Cameras::activeCameraScript->cameraData->state == Cameras::States::Free) {
        return;
    }
    if (ShouldPause()) {
        // The first release after opening with a key held only clears the mark, and the frame goes
        // on as usual. The next release pauses.
        if (holdKeys == 1) {
            holdKeys = 0;
        } else {
            PauseGame();
            // Leaves the clock and the bars untouched for the frame in which the pause page is
            // asked for.
            return;
        }
    }
    FollowCurrentVehicle();
    if (!vehicleScript) return;
    UpdateTime();
    UpdateSpeedo();
    UpdateWeapons();
}

void GamePanelScript::OnLateFrame() {
    // After the cameras have moved, so that the tags sit on the cars of this frame.
    indicators.Update();
}

void GamePanelScript::FollowCurrentVehicle() {
    // SetupWeapons uses weaponsEnabled, which may still hold the former vehicle's state at this
    // point. The second test below then takes over the new state and runs the setup again, so the
    // order of the two matters.
    if (vehicleScript != Vehicles::currentVehicle) {
        vehicleScript = Vehicles::currentVehicle;
        if (vehicleScript) SetupWeapons();
    }
    if (vehicleScript && weaponsEnabled != vehicleScript->weapons.enabled) {
        weaponsEnabled = vehicleScript->weapons.enabled;
        SetupWeapons();
    }
}

// A weapon kind counts as available only if the vehicle carries at least one of it and the weapons
// are armed. Needs a vehicle, which both callers check first.
void GamePanelScript::SetupWeapons() {
    const VehicleWeaponsAvailability& counts = vehicleScript->weapons.availability;
    specialAvailable = counts.special > 0 && weaponsEnabled;
    primaryAvailable = counts.primary > 0 && weaponsEnabled;
    secondaryAvailable = counts.secondary > 0 && weaponsEnabled;
    if (specialAvailable) {
        if (SpecialButton) SpecialButton->alpha = 1.0f;
        if (specialBar) specialBar->SetEnabled(true);
    }
}

void GamePanelScript::UpdateTime() {
    if (Challenges::currentChallengeData.IsFinale()) {
        // The finale's clock is its script's; until that exists the last values stay.
        if (!Challenge37Script::instance) return;
        raceTimeData.Update(Challenge37Script::instance->timer);
    } else {
        // Other challenges take the time from the vehicle's own race, so switching vehicles
        // switches the clock too.
        raceTimeData.Update(vehicleScript->race.timer);
    }
    ShowClock(raceTimeData, textHour.Get(), textMinute.Get(), textSec.Get());
}

void GamePanelScript::UpdateSpeedo() {
    // The update cuts negative speeds to zero, and the text pads to three digits: 7 reads "007"
    // and -4 reads "000".
    speedoData.Update(vehicleScript->settings.displaySpeed);
    if (textSpeed) textSpeed->text = fmt::format("{:03}", speedoData.sourceSpeed);
}

void GamePanelScript::UpdateWeapons() {
    const VehicleWeaponsAmmo& ammo = vehicleScript->weapons.ammo;
    // The bar is emptied when there is no special to use, while the button's alpha tells a ready
    // special (1.0) from one still waiting (0.5).
    if (specialBar) specialBar->fillAmount = specialAvailable ? ammo.specialStateAsPercentage : 0.0f;
    if (specialAvailable && SpecialButton) SpecialButton->alpha = ammo.specialAvailable ? 1.0f : 0.5f;
    // Counts each slot as one full share on top of the share in use, over slots plus one. A share
    // of 0.5 with 2 slots gives 2.5 / 3, about 0.83; with no slots the share stands alone, and the
    // divisor never falls to zero for counts from zero up.
    const auto fill = [](float aShare, int aSlots) {
        return (aShare + static_cast<float>(aSlots)) / static_cast<float>(aSlots + 1);
    };
    if (primaryAvailable && primaryBar)
        primaryBar->fillAmount = fill(ammo.primaryAmmoAsPercentage, ammo.primaryAmmoSlots);
    if (secondaryAvailable && secondaryBar) {
        secondaryBar->fillAmount = fill(ammo.secondaryAmmoAsPercentage, ammo.secondaryAmmoSlots);
    }
}
