// The facade operations that lead into and out of the garage's main menu: the menu itself, with or without
// the track outro behind it, and leaving the application.

#include "challenges/Challenges.h"
#include "challenges/tracks/Tracks.h"
#include "engine/platform/Application.h"
#include "foundation/Audio.h"
#include "foundation/Settings.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// The current car stands on the point, driverless, out of the race, and nothing moves.
void ParkCurrentVehicle(std::string_view aDummy) {
    if (const Handle<VehicleScript> vehicle = Vehicles::currentVehicle) {
        vehicle->Relocate(VehicleScript::RelocateTypes::Dummy, aDummy);
        vehicle->AddController(Vehicles::Controller::Empty);
        vehicle->race.enabled = false;
    }
    Vehicles::Freeze(true);
    Vehicles::AllowInput(false);
}

// The car drives the garage's racing line under the AI while the outro cameras watch it.
void StartOutroDrive() {
    const Handle<VehicleScript> vehicle = Vehicles::currentVehicle;
    if (!vehicle) return;
    vehicle->Relocate(VehicleScript::RelocateTypes::Dummy, "StartPosRace001");
    vehicle->race = VehicleRaceData{};
    vehicle->race.Initialize(vehicle, vehicle->Object());
    vehicle->AddController(Vehicles::Controller::AI);
    vehicle->race.enabled = true;
    vehicle->race.raceState = VehicleRaceData::RaceStates::Finished;
    Vehicles::Freeze(false);
    Vehicles::AllowInput(true);
    Tracks::SetupTrackOutro();
}

}  // namespace

void Interface::ShowMainMenu(bool aShowTrackOutro) {
    Fade("MainMenuIn");
    ShowOnly({"Bars", "Main"});
    if (aShowTrackOutro) StartOutroDrive();
    if (Settings::audio.SoundEffects) Audio::MuteSFX3D(true);
    Cameras::SetDepthOfField(false);
}

void Interface::ApplicationQuit() {
    Fade("DefaultOut");
    CloseAll();
    ParkCurrentVehicle("FreeRoaming_Dummy");
    Tracks::DestroyTrackOutro();
    Application::Quit();
}

void Interface::NewGame() {
    User::New();
    User::Save();
    Challenges::Create(0);
}
