/*
 * Turns one player's input into steering values and button flags for guided missiles. Each frame a
 * controller refreshes the shared axes from the kind of device used last, then works out its own
 * button flag. The results stand in public fields until the next frame overwrites them.
 */
#include "combat/specials/MissileControllers.h"

#include "engine/input/Input.h"

void MissileUserController::Initialize(int aPlayerID) {
    playerID = aPlayerID;
}

InputPlayer& MissileUserController::Player() const {
    return Input::Player(playerID);
}

void MissileUserController::ReadAxes() {
    const InputPlayer& player = Player();
    lastActiveController = player.LastControllerType();
    if (lastActiveController == ControllerType::Joystick) {
        horAxis = player.Axis("Special Horizontal") * StickFactor();
        verAxis = player.Axis("Special Vertical") * StickFactor();
    } else if (lastActiveController == ControllerType::Mouse) {
        horAxis = player.Axis("Mouse Horizontal") * 0.5f;
        verAxis = player.Axis("Mouse Vertical") * 0.5f;
    } else {
        horAxis = player.Axis("Horizontal");
        verAxis = player.Axis("Vertical");
    }
    horAxisAsBool = horAxis != 0.0f;
    verAxisAsBool = verAxis != 0.0f;
    cancel = player.Released("Cancel");
}

void DFAUserController::OnFrame() {
    ReadAxes();
    const InputPlayer& player = Player();
    boost = player.Held("Activate Special") || player.Held("Drift") || player.Held("Fire Primary");
}

void RedeemerUserController::OnFrame() {
    ReadAxes();
    const InputPlayer& player = Player();
    const bool held = player.Held("Activate Special") || player.Held("Fire Primary");
    // Held in frames 1 to 3 gives false; letting go in frame 4 arms it; a press in frame 5 gives
    // true, for as long as it is held.
    if (!held) armed = true;
    explode = armed && held;
}
