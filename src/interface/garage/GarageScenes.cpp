// The facade operations that open the five garage pages and set the scene up behind them: where the current
// car stands, that it is parked and frozen, which camera looks at it and how sharp the background is.

#include "challenges/Challenges.h"
#include "challenges/tracks/Tracks.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "foundation/Audio.h"
#include "foundation/Settings.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraRotateVehicleScript.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

using SubScenes = CameraRotateVehicleScript::SubScenes;

// Parked: driverless, out of the race, and nothing moves or takes input.
void Park(VehicleScript& aVehicle) {
    aVehicle.AddController(Vehicles::Controller::Empty);
    aVehicle.race.enabled = false;
}

void FreezeAll() {
    Vehicles::Freeze(true);
    Vehicles::AllowInput(false);
}

void PlaceCurrentVehicle(std::string_view aDummy) {
    if (const Handle<VehicleScript> vehicle = Vehicles::currentVehicle) {
        vehicle->Relocate(VehicleScript::RelocateTypes::Dummy, aDummy);
        Park(*vehicle);
    }
    FreezeAll();
}

void SetActiveCameraBehaviour(bool aState) {
    if (Cameras::activeCameraScript) Cameras::activeCameraScript->SetEnabled(aState);
}

void DestroyOrbit() {
    if (const Handle<CameraRotateVehicleScript> orbit = CameraRotateVehicleScript::instance)
        orbit->DestroyNow();
}

// The mimic camera looks from the named camera object.
void LookFrom(std::string_view aCameraObject) {
    Cameras::UpdateSettings("MenuMimic", Scene::Find(aCameraObject).Get());
}

// The orbit camera that lets the player turn the car about, kept if there is one.
void Orbit(std::string_view aCameraObject, SubScenes aSubScene) {
    LookFrom(aCameraObject);
    if (!CameraRotateVehicleScript::instance && Cameras::activeCamera) {
        SetActiveCameraBehaviour(false);
        Cameras::activeCamera->Add<CameraRotateVehicleScript>();
    }
    if (const Handle<CameraRotateVehicleScript> orbit = CameraRotateVehicleScript::instance) {
        orbit->SetEnabled(true);
        orbit->SetSubScene(aSubScene);
    }
}

void Focus(float aDistance, float anAperture) {
    Cameras::SetDepthOfField(Settings::graphics.ImageEffect == GraphicsData::Levels::High);
    Cameras::SetFocusDistance(aDistance, anAperture);
}

}  // namespace

void Interface::ShowChallengeSelect() {
    Log::Info("ShowChallengeSelect called!");
    teamMode = false;
    Tracks::DestroyTrackOutro();
    if (Settings::audio.SoundEffects) Audio::MuteSFX3D(false);
    Fade("DefaultOut");
    ShowOnly({"Bars", "ChallengeSelect", "Progress"});
    PlaceCurrentVehicle("FreeRoaming_Dummy");
    DestroyOrbit();
    SetActiveCameraBehaviour(true);
    LookFrom("ChallengeSelect_Camera");
    Focus(4.0f, 0.8f);
}

void Interface::ShowTeamSelect() {
    teamMode = true;
    Fade("DefaultOut");
    ShowOnly({"Bars", "TeamSelect", "Progress"});
    for (const Handle<VehicleScript>& member : Vehicles::teamVehicles) {
        if (!member) continue;
        member->Relocate(VehicleScript::RelocateTypes::Dummy,
                         "TeamSelect" + std::to_string(member->data.teamPosition) + "_Dummy");
        Park(*member);
    }
    if (const Handle<VehicleScript> current = Vehicles::currentVehicle;
        current && !current->data.isTeamMember) {
        current->Relocate(VehicleScript::RelocateTypes::Dummy, "MainVehicle_Dummy");
        Park(*current);
    }
    FreezeAll();
    if (const Handle<CameraRotateVehicleScript> orbit = CameraRotateVehicleScript::instance) {
        orbit->SetEnabled(false);
    }
    SetActiveCameraBehaviour(true);
    LookFrom("TeamSelect_Camera");
    Focus(10.0f, 0.6f);
}

void Interface::ShowVehicleSelect() {
    Fade("DefaultOut");
    ShowOnly({"Bars", "VehicleSelect", "Progress"});
    PlaceCurrentVehicle("VehicleSelect_Dummy");
    // A turntable left by the other pages starts over from this page's own point, so the mimic camera is
    // aimed only for a new one.
    if (const Handle<CameraRotateVehicleScript> orbit = CameraRotateVehicleScript::instance) {
        orbit->SetEnabled(true);
        orbit->SetSubScene(SubScenes::VehicleSelect);
        SetActiveCameraBehaviour(false);
    } else {
        LookFrom("VehicleSelect_Camera");
        SetActiveCameraBehaviour(false);
        if (Cameras::activeCamera) Cameras::activeCamera->Add<CameraRotateVehicleScript>();
    }
    Focus(4.0f, 0.7f);
}

void Interface::ShowWeaponSelect() {
    Fade("DefaultOut");
    ShowOnly({"Bars", "WeaponSelect", "Progress"});
    PlaceCurrentVehicle("WeaponSelect_Dummy");
    Orbit("WeaponSelect_Camera", SubScenes::WeaponSelect);
    Focus(4.0f, 0.65f);
}

void Interface::ShowUpgradeSelect() {
    Fade("DefaultOut");
    PlaceCurrentVehicle("UpgradeSelect_Dummy");
    ShowOnly({"Bars", "UpgradeSelect", "Progress"});
    Orbit("UpgradeSelect_Camera", SubScenes::UpgradeSelect);
    Focus(4.0f, 0.65f);
}

void Interface::PreShowChallengeSelect() {
    const Handle<VehicleScript> current = Vehicles::currentVehicle;
    if (current && !current->data.isMain) {
        Handle<VehicleScript> main = Vehicles::GetMainVehicleScript();
        if (!main) {
            main = Vehicles::Create(Challenges::selectedChallengeData, Vehicles::GetUserMainVehicle(),
                                    User::userData.progress.controller, "FreeRoaming_Dummy", false);
        }
        if (main) {
            Cameras::UpdateSettings(main->data.vehicle, &main->Object());
            Vehicles::currentVehicle = main;
        }
    }
    ShowChallengeSelect();
}
