/*
 * Once a frame this copies the touch pad's axes and buttons and the player's team-mate actions
 * into the inherited input values. Most buttons are cleared on the shared pad as they are read, so
 * one press acts for one frame.
 */
#include "vehicles/controllers/CarUserController.h"

#include "engine/input/Input.h"
#include "foundation/Game.h"
#include "foundation/GameInputs.h"
#include "vehicles/CarScript.h"

void CarUserController::Initialize() {
    carScript = Object().Get<CarScript>();
}

void CarUserController::OnFrame() {
    // A press made during a pause is neither read nor cleared here, and the input values keep what
    // they last held.
    if (Game::state.paused || Game::state.frozen) return;
    ReadTouchPad();
    ReadTeamActions();
}

void CarUserController::ReadTouchPad() {
    const Handle<GameInputs> pad = GameInputs::instance;
    if (!pad) return;
    horAxis = pad->horAxis;
    verAxis = pad->verAxis;
    drift = pad->drift;
    pad->drift = false;  // the pad sets it again in every frame that the button is held
    primaryFire = pad->attack;
    secondaryFire = pad->attack1;
    specialFire = pad->specialFire;
    lights = pad->light;
    backwardCamera = pad->changeCamera;
    if (pad->reset) {
        if (const Handle<CarScript> car = carScript) car->Relocate();
    }
    // `changeCamera` is not cleared here, so `backwardCamera` follows the pad's own value from
    // frame to frame.
    pad->attack = pad->attack1 = pad->specialFire = pad->light = pad->reset = false;
    horAxisAsBool = horAxis != 0.0f;
    verAxisAsBool = verAxis != 0.0f;
}

void CarUserController::ReadTeamActions() {
    const InputPlayer& player = Input::Player(playerID);
    nextTeamMate = player.Released("NextTeamMate");
    previousTeamMate = player.Released("PreviousTeamMate");
    teamMate1 = player.Released("TeamMate1");
    teamMate2 = player.Released("TeamMate2");
    teamMate3 = player.Released("TeamMate3");
    teamMate4 = player.Released("TeamMate4");
}
