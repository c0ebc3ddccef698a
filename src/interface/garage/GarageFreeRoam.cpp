// The garage's quick start, which opens the page that a run asked for once, and free roam, in which the
// player drives the current car round the garage's own loop until the marker calls them back to the pages.

#include "challenges/Challenges.h"
#include "challenges/garage/GarageMarkerScript.h"
#include "challenges/tracks/Tracks.h"
#include "engine/scene/Scene.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "foundation/Loader.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraRotateVehicleScript.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

constexpr std::string_view freeRoamingPoint = "FreeRoaming_Dummy";

// Free roam drives with the car's own camera set, so the turntable of the garage pages has to go.
void FollowTheCar(VehicleScript& aVehicle) {
    if (const Handle<CameraRotateVehicleScript> orbit = CameraRotateVehicleScript::instance)
        orbit->DestroyNow();
    // The garage pages switch this script off when they add the turntable, so it is switched on
    // again here.
    if (Cameras::activeCameraScript) Cameras::activeCameraScript->SetEnabled(true);
    Cameras::UpdateSettings(aVehicle.data.vehicle, &aVehicle.Object());
    Cameras::SetDepthOfField(false);
}

}  // namespace

// Opens the requested page and then clears the request, so a later call finds None and opens
// nothing, though it still starts the music. Free roam is the one request that leaves the music
// alone.
void Interface::QuickStart() {
    const MenuScenes scene = Game::helpers.quickStartMenuScene;
    switch (scene) {
        case MenuScenes::None: break;
        case MenuScenes::Preloader: ShowPreloader(); break;
        case MenuScenes::Splash: Tracks::SetupTrackIntro(); break;
        case MenuScenes::Main: ShowMainMenu(false); break;
        case MenuScenes::Achievements: ShowAchievements(); break;
        case MenuScenes::Options: ShowOptions(); break;
        case MenuScenes::Help: ShowHelp(); break;
        case MenuScenes::ChallengeSelect: ShowChallengeSelect(); break;
        case MenuScenes::TeamSelect: ShowTeamSelect(); break;
        case MenuScenes::VehicleSelect: ShowVehicleSelect(); break;
        case MenuScenes::WeaponSelect: ShowWeaponSelect(); break;
        case MenuScenes::UpgradeSelect: ShowUpgradeSelect(); break;
        case MenuScenes::FreeRoam: StartFreeRoam(); break;
    }
    if (scene != MenuScenes::FreeRoam) Audio::PlayMusic("Fifth");
    Game::helpers.quickStartMenuScene = MenuScenes::None;
}

// The car is moved to its start and handed to the player before the freeze is lifted, so it cannot
// roll from the spot where a page had parked it. Without a current car the panel, the marker and
// the active state are still set up and the steps on the car are skipped.
void Interface::StartFreeRoam() {
    Fade("DefaultOut");
    ShowGamePanel();
    const Handle<VehicleScript> vehicle = Vehicles::currentVehicle;
    if (vehicle) {
        vehicle->Relocate(VehicleScript::RelocateTypes::Dummy, freeRoamingPoint);
        vehicle->AddController(Vehicles::Controller::User);
        vehicle->race.enabled = false;
    }
    Vehicles::Freeze(false);
    Vehicles::AllowInput(true);
    if (vehicle) {
        Vehicles::EnableSound(true, vehicle);
        Vehicles::EnableWeapons(true, vehicle);
        vehicle->Reload();
    }
    Challenges::currentChallengeData.challengeState = ChallengeStates::Active;
    CreateMarker();
    if (vehicle) FollowTheCar(*vehicle);
}

// The user controller stays on the car here; ShowVehicleSelect replaces it with the empty one when
// it parks the car, so that call has to come last.
void Interface::EndFreeRoam() {
    DestroyMarker();
    Challenges::currentChallengeData.challengeState = ChallengeStates::Finished;
    const Handle<VehicleScript> vehicle = Vehicles::currentVehicle;
    if (vehicle) {
        vehicle->Repair();
        vehicle->Reload();
        vehicle->ResetNitro();
    }
    Vehicles::Freeze(true);
    Vehicles::AllowInput(false);
    if (vehicle) {
        Vehicles::EnableSound(false, vehicle);
        Vehicles::EnableWeapons(false, vehicle);
    }
    ShowVehicleSelect();
}

// An earlier marker goes first, so two calls in a row leave one marker. If the prefab does not
// load, both handles stay null.
void Interface::CreateMarker() {
    DestroyMarker();
    marker = Loader::LoadSceneObject("Misc/GarageMarker_Prefab");
    if (!marker) return;
    markerScript = marker->Get<GarageMarkerScript>();
    // This is also the point where StartFreeRoam puts the car. If the scene lacks it, the marker
    // stays where the prefab placed it.
    if (const Handle<SceneObject> point = Scene::Find(freeRoamingPoint))
        marker->SetPosition(point->Position());
}

// Both handles are cleared together, so a second call does nothing and the script is not reached
// through a marker that is gone.
void Interface::DestroyMarker() {
    if (marker) marker->Destroy();
    marker = nullptr;
    markerScript = nullptr;
}
