#include "playtest/RaceBot.h"

#include <algorithm>
#include <cmath>

#include "challenges/Challenges.h"
#include "challenges/pickups/PickUpScript.h"
#include "challenges/pickups/PickUps.h"
#include "challenges/tracks/TrackData.h"
#include "combat/weapons/ChargeWeapons.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "playtest/BotControls.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

constexpr int lookAhead = 2;       // waypoints beyond the nearest one
constexpr float deadZone = 0.08f;  // of the sine of the angle to the aim, straight enough
constexpr float fireRange = 60.0f;
constexpr float fireCosine = 0.94f;  // about 20 degrees either side of the nose
// A car that has not moved this far in this long is stuck, and the bot asks to be put back on the road.
constexpr float stuckDistance = 2.0f;
constexpr float stuckSeconds = 3.0f;
constexpr float specialEvery = 4.0f;  // seconds between presses of the special key
// In a fight, a rival this near and not behind is worth leaving the racing line for.
constexpr float chaseRange = 45.0f;
// A boss is fought from behind, where its guns do not reach: the bot brakes to stay there, and to let a boss
// that has fallen behind it come past.
constexpr float tailDistance = 18.0f;
constexpr float passDistance = 40.0f;
// A gun that shoots as its trigger is let go, once charged, is let go this often: longer than any charge.
constexpr float releaseEvery = 0.6f;
// In a team battle, a rival this near beside or behind the car is waited for and let by; the brake is let go
// below the speed, in units a second, at which it would start to back the car up.
constexpr float passRange = 40.0f;
constexpr float abeamCosine = 0.7f;  // more than 45 degrees off the nose
constexpr float waitSpeed = 0.3f;
constexpr float longestWait = 30.0f;  // game seconds, until a rival is in the sights again
// Dry, the bot makes for an ammunition box within this many waypoints ahead: round a bend the racing line
// can pass wide of one.
constexpr int boxAhead = 12;
constexpr float boxTurn = 0.25f;   // the sine of the angle off the nose beyond which it slows for a box
constexpr float boxSpeed = 20.0f;  // units a second

// Whether one of the car's guns shoots only when its trigger is let go.
bool FiresOnRelease() {
    for (const Handle<WeaponScript>& weapon : Vehicles::currentVehicle->weapons.primaryWeapons) {
        const WeaponScript* gun = weapon.Get();
        if (dynamic_cast<const RailGunScript*>(gun) || dynamic_cast<const EnergyGunScript*>(gun)) return true;
    }
    return false;
}

}  // namespace

void RaceBot::Release() {
    HoldKey(Key::Left, false, left);
    HoldKey(Key::Right, false, right);
    HoldKey(Key::Down, false, brake);
    HoldKey(Key::Space, false, fire);
    HoldKey(Key::E, false, fire2);
    HoldKey(Key::Q, false, special);
    HoldKey(Key::R, false, reset);
}

int RaceBot::NearestWaypoint() const {
    return NearestWaypoint(Vehicles::currentVehicle->Object().Position());
}

int RaceBot::NearestWaypoint(Vector3 aPosition) const {
    const TrackData* track = Challenges::currentTrackData;
    int nearest = 0;
    float best = INFINITY;
    for (size_t index = 0; index < track->waypoints.size(); ++index) {
        const Vector3 offset = track->waypoints[index].position - aPosition;
        const float distance = Dot(offset, offset);
        if (distance < best) {
            best = distance;
            nearest = static_cast<int>(index);
        }
    }
    return nearest;
}

bool RaceBot::RivalAhead() const {
    const SceneObject& car = Vehicles::currentVehicle->Object();
    const Vector3 forward = Flat(car.Forward());
    for (const Handle<VehicleScript>& other : Vehicles::aiVehicles) {
        if (!other || !other->Object().IsActive()) continue;
        const Vector3 offset = other->Object().Position() - car.Position();
        if (Dot(offset, offset) > fireRange * fireRange) continue;
        if (Dot(Flat(offset), forward) > fireCosine) return true;
    }
    return false;
}

bool RaceBot::HoldBackForTheBoss() const {
    if (Challenges::currentChallengeData.challengeType != Challenges::Types::Boss) return false;
    const SceneObject& car = Vehicles::currentVehicle->Object();
    const Vector3 forward = Flat(car.Forward());
    for (const Handle<VehicleScript>& other : Vehicles::aiVehicles) {
        if (!other || !other->data.isBoss || !other->Object().IsActive()) continue;
        const Vector3 offset = other->Object().Position() - car.Position();
        const float distance = std::sqrt(Dot(offset, offset));
        const bool ahead = Dot(Flat(offset), forward) >= 0.0f;
        if (ahead ? distance < tailDistance : distance < passDistance) return true;
    }
    return false;
}

std::optional<Vector3> RaceBot::Quarry() const {
    const Challenges::Types type = Challenges::currentChallengeData.challengeType;
    if (type != Challenges::Types::Team && type != Challenges::Types::Boss) return std::nullopt;
    // A rival drives its own line, off the one that the boxes lie on: tailing it, a car that has run dry
    // would never pass over a box again.
    const VehicleWeaponsAmmo& ammo = Vehicles::currentVehicle->weapons.ammo;
    if (ammo.primaryAmmo <= 0 && ammo.secondaryAmmo <= 0) return std::nullopt;
    const SceneObject& car = Vehicles::currentVehicle->Object();
    const Vector3 forward = Flat(car.Forward());
    std::optional<Vector3> nearest;
    float best = chaseRange * chaseRange;
    for (const Handle<VehicleScript>& other : Vehicles::aiVehicles) {
        if (!other || !other->Object().IsActive()) continue;
        const Vector3 offset = other->Object().Position() - car.Position();
        const float distance = Dot(offset, offset);
        if (distance < best && Dot(Flat(offset), forward) >= 0.0f) {
            best = distance;
            nearest = other->Object().Position();
        }
    }
    return nearest;
}

std::optional<Vector3> RaceBot::AmmunitionAhead() const {
    const Challenges::Types type = Challenges::currentChallengeData.challengeType;
    if (type != Challenges::Types::Team && type != Challenges::Types::Boss) return std::nullopt;
    const VehicleWeaponsAmmo& ammo = Vehicles::currentVehicle->weapons.ammo;
    if (ammo.primaryAmmo > 0 || ammo.secondaryAmmo > 0) return std::nullopt;
    const SceneObject& car = Vehicles::currentVehicle->Object();
    const int count = static_cast<int>(Challenges::currentTrackData->waypoints.size());
    const int own = NearestWaypoint();
    for (const Handle<PickUpScript>& pickUp : PickUps::allPickUps) {
        if (!pickUp || pickUp->data.type != PickUpTypes::Ammo || !pickUp->active ||
            pickUp->state != PickUpScript::States::Idle)
            continue;
        const Vector3 at = pickUp->Object().Position();
        const int gap = ((NearestWaypoint(at) - own) % count + count) % count;
        if (gap <= boxAhead && Dot(Flat(at - car.Position()), Flat(car.Forward())) > 0.0f) return at;
    }
    return std::nullopt;
}

bool RaceBot::WaitForTheRivals() const {
    if (Challenges::currentChallengeData.challengeType != Challenges::Types::Team) return false;
    const VehicleWeaponsAmmo& ammo = Vehicles::currentVehicle->weapons.ammo;
    if (ammo.primaryAmmo <= 0 && ammo.secondaryAmmo <= 0) return false;
    const SceneObject& car = Vehicles::currentVehicle->Object();
    const Vector3 forward = Flat(car.Forward());
    const int count = static_cast<int>(Challenges::currentTrackData->waypoints.size());
    const int own = NearestWaypoint(car.Position());
    int nearestAhead = count;  // round the track, in waypoints
    for (const Handle<VehicleScript>& other : Vehicles::aiVehicles) {
        if (!other || !other->Object().IsActive()) continue;
        const Vector3 offset = other->Object().Position() - car.Position();
        if (Dot(offset, offset) < passRange * passRange && Dot(Flat(offset), forward) < abeamCosine)
            return true;
        const int gap = ((NearestWaypoint(other->Object().Position()) - own) % count + count) % count;
        nearestAhead = std::min(nearestAhead, gap);
    }
    // Every one of them closer behind than ahead.
    return nearestAhead < count && nearestAhead > count / 2;
}

void RaceBot::Drive() {
    const TrackData* track = Challenges::currentTrackData;
    if (!track || track->waypoints.empty() || !Vehicles::currentVehicle) {
        Release();
        return;
    }
    const SceneObject& car = Vehicles::currentVehicle->Object();
    const int count = static_cast<int>(track->waypoints.size());
    const std::optional<Vector3> box = AmmunitionAhead();
    const Vector3 aim =
        Quarry().value_or(box.value_or(track->waypoints[(NearestWaypoint() + lookAhead) % count].position));
    const Bearing bearing = BearingOf(car, aim);
    SteerFor(bearing, deadZone, left, right);
    // A box off the line, round a bend, is taken slower: braking locks the steering, so it brakes in every
    // other frame and steers in between.
    pulse = !pulse;
    const bool slowForTheBox = box && std::abs(bearing.side) > boxTurn && ForwardSpeed() > boxSpeed && pulse;
    // In a team battle the rivals, slower than the player's car, fall behind it, or keep pace beside it or
    // on its tail, where its guns do not reach: it would meet them again only when it had lapped them,
    // minutes later. So with none in its sights it waits for them on the racing line, standing on the
    // brake, lets the first one by and goes after it.
    // It waits so long at most, and then drives on, for a rival that does not come: one stuck somewhere, or
    // sitting out its wreck.
    const bool sighted = RivalAhead();
    waitedFor = sighted ? 0.0f : waitedFor;
    waiting = !sighted && waitedFor < longestWait && WaitForTheRivals();
    if (waiting) waitedFor += Time::Delta();
    HoldKey(Key::Down, HoldBackForTheBoss() || slowForTheBox || (waiting && ForwardSpeed() > waitSpeed),
            brake);
    // The keys are held for as long as a rival stays in the sights, as a player would hold them.
    const bool rival = sighted;
    heldFor = fire ? heldFor + Time::Delta() : 0.0f;
    HoldKey(Key::Space, rival && !(heldFor >= releaseEvery && FiresOnRelease()), fire);
    HoldKey(Key::E, rival, fire2);
    specialWait = std::max(specialWait - Time::Delta(), 0.0f);
    const bool pressSpecial = rival && specialWait == 0.0f;
    if (pressSpecial) specialWait = specialEvery;
    HoldKey(Key::Q, pressSpecial, special);
    GetUnstuck();
}

void RaceBot::GetUnstuck() {
    // Standing to let a rival by is not being stuck.
    const bool racing =
        Challenges::currentChallengeData.challengeState == Challenges::States::Active && !waiting;
    const Vector3 position = Vehicles::currentVehicle->Object().Position();
    if (reset || !racing || Distance(position, stuckSince) > stuckDistance) {
        HoldKey(Key::R, false, reset);
        stuckSince = position;
        stuckWatch = 0.0f;
        return;
    }
    stuckWatch += Time::Delta();
    if (stuckWatch >= stuckSeconds) HoldKey(Key::R, true, reset);
}
