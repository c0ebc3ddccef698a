/*
 * Deactivates a vehicle, counts down, then reactivates it, calls its Respawn and destroys itself.
 * Initialize sets the handle and the delay in seconds, which OnFrame works down while the game is
 * not paused. The handle is checked again at the end, so a vehicle that went away during the wait
 * is passed over.
 */
#include "vehicles/VehicleRespawnScript.h"

#include <algorithm>

#include "foundation/Extensions.h"
#include "foundation/Game.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/cameras/CameraData.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// An opponent ahead of the player comes back sooner the further ahead it is, from third place on.
constexpr float shorterPerPlace = 0.125f;

}  // namespace

void VehicleRespawnScript::Initialize(VehicleScript& aVehicleScript, float aTimeInMS) {
    vehicleScript = aVehicleScript;
    SceneObjectExtensions::UnparentChildrenWithDestroyOnParticles(aVehicleScript.Object());
    aVehicleScript.Object().SetActive(false);
    timeUntilRespawn = aTimeInMS * 0.001f;
    const Handle<VehicleScript> current = Vehicles::currentVehicle;
    const int position = aVehicleScript.race.position;
    if (aVehicleScript.data.isAI && current && position < current->race.position) {
        // Places 1 and 2 keep the full delay; place 3 waits 0.875 of it and place 7 waits 0.375.
        timeUntilRespawn *= 1.0f - shorterPerPlace * static_cast<float>(std::max(position - 2, 0));
    }
}

void VehicleRespawnScript::OnFrame() {
    if (Game::state.paused) return;
    if (timeUntilRespawn > 0.0f) {
        const bool free = Cameras::activeCameraData->state == Cameras::States::Free;
        const float step = free ? Time::Delta() : Time::UnscaledDelta();
        // Clamped, so that the exact comparison with zero below is met.
        timeUntilRespawn = std::max(timeUntilRespawn - step, 0.0f);
    }
    if (timeUntilRespawn == 0.0f) {
        if (const Handle<VehicleScript> vehicle = vehicleScript) {
            vehicle->Object().SetActive(true);
            vehicle->Respawn();
        }
        Destroy();
    }
}
