/*
 * Turns on-screen buttons, keys and game pads into a steering axis, attack flags and single
 * actions. In each frame the controls are read first, then the axis moves, then held triggers set
 * their flags and the weapon buttons are shown or hidden. Because of that order, a release takes
 * effect on the axis in the same frame.
 */
#include "foundation/GameInputs.h"

#include <algorithm>
#include <utility>

#include "engine/input/Input.h"
#include "interface/hud/GamePanelScript.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

constexpr float steeringRate = 10.0f;  // full lock a tenth of a second after pressing from the centre

void Show(const Handle<SceneObject>& anObject, bool aShown) {
    if (anObject) anObject->SetActive(aShown);
}

}  // namespace

void GameInputs::OnHorizonUp(int direction) {
    // Only the direction in force can end the steering: while it is 1, letting go of -1 changes
    // nothing. The axis then drops to 0 at once and does not ease back.
    if (direction != currentDirection) return;
    currentDirection = 0;
    horAxis = 0.0f;
}

void GameInputs::OnCreate() {
    instance = this;
}

void GameInputs::OnEnable() {
    verAxis = 1.0f;
    Show(rightBtView, false);
}

// The keyboard and the game pads press the pad's own buttons, so that a key does exactly what a finger does.
void GameInputs::ReadBoundControls() {
    const InputPlayer& player = Input::Player();
    for (const auto& [action, direction] : {std::pair{"Steer Left", -1}, std::pair{"Steer Right", 1}}) {
        if (player.Pressed(action)) OnHorizonDown(direction);
        // Release is handled after press, so a tap that begins and ends within one frame does not
        // leave the steering on.
        if (player.Released(action)) OnHorizonUp(direction);
    }
    if (player.Pressed("Brake")) OnBreakDown();
    if (player.Released("Brake")) OnBreakUp();
    // This asks for Held, unlike the other actions, so OnDriftClick is called in every frame while
    // the control is down.
    if (player.Held("Drift")) OnDriftClick();
    if (player.Pressed("Activate Special")) OnSpecialClick();
    if (player.Pressed("Lights")) OnLightClick();
    if (player.Pressed("Look Back")) OnCameraClick();
    if (player.Pressed("Reset")) OnResetClick();
}

void GameInputs::OnFrame() {
    ReadBoundControls();
    if (currentDirection != 0) {
        // At 0.02 seconds a frame the axis gains 0.2, so it goes from 0 to 1 in five frames and is
        // held there by the clamp.
        horAxis = std::clamp(horAxis + Time::Delta() * static_cast<float>(currentDirection) * steeringRate,
                             -1.0f, 1.0f);
    }
    HoldTriggers();
    ShowWeaponButtons();
}

void GameInputs::HoldTriggers() {
    const InputPlayer& keys = Input::Player();
    // The flags are only ever set here; letting go of a trigger does not clear them in this
    // method.
    if (attackHeld || keys.Held("Fire Primary")) attack = true;
    if (attack1Held || keys.Held("Fire Secondary")) attack1 = true;
}

void GameInputs::ShowWeaponButtons() {
    const bool weaponsEnabled = controller && controller->weaponsEnabled;
    Show(rightBtView, weaponsEnabled);
    // With weapons enabled but no current vehicle, the three buttons keep the state they last had.
    if (!weaponsEnabled || !Vehicles::currentVehicle) return;
    const VehicleWeaponsAvailability& availability = Vehicles::currentVehicle->weapons.availability;
    Show(btPrimary, availability.primary > 0);
    Show(btSecondary, availability.secondary > 0);
    Show(btSpecial, availability.special > 0);
}
