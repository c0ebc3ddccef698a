/*
 * Starts and clears the managers of a track through one table, walked from front to back both
 * times. Initialize runs every reset before the first initialize, so no manager starts while
 * another still holds its old state. A new manager needs one row, placed after those it relies on.
 */
#include "foundation/Managers.h"

#include "challenges/destructibles/Destructibles.h"
#include "challenges/pickups/PickUps.h"
#include "combat/effects/Effects.h"
#include "combat/effects/Explosions.h"
#include "combat/effects/Impacts.h"
#include "combat/effects/Lights.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/turrets/Turrets.h"
#include "foundation/Pools.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// Both pointers must be set, since neither loop tests for null before the call.
struct Manager {
    void (*initialize)();
    void (*reset)();
};

// Pools come first, since every other manager may fill them; vehicles last, since they find the rest ready.
constexpr Manager perTrack[] = {
    {Pools::Initialize, Pools::Reset},
    {Cameras::Initialize, Cameras::Reset},
    {Destructibles::Initialize, Destructibles::Reset},
    {Effects::Initialize, Effects::Reset},
    {Explosions::Initialize, Explosions::Reset},
    {Impacts::Initialize, Impacts::Reset},
    {Lights::Initialize, Lights::Reset},
    {PickUps::Initialize, PickUps::Reset},
    {Projectiles::Initialize, Projectiles::Reset},
    {Turrets::Initialize, Turrets::Reset},
    {Vehicles::Initialize, Vehicles::Reset},
};

}  // namespace

void Managers::Initialize() {
    Reset();
    for (const Manager& manager : perTrack) manager.initialize();
}

void Managers::Reset() {
    for (const Manager& manager : perTrack) manager.reset();
}
