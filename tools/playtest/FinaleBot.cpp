#include "playtest/FinaleBot.h"

#include <cmath>

#include "challenges/Challenges.h"
#include "challenges/finale/Challenge37Script.h"
#include "engine/base/Enums.h"
#include "engine/input/Input.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

using States = Challenge37Script::States;

constexpr float deadZone = 0.08f;
constexpr float sharpTurn = 0.35f;  // the cosine below which it brakes into a turn
constexpr float fireCosine = 0.97f;
constexpr float reached = 9.0f;  // a path point counts as passed this near
constexpr float leaveResultsAfter = 3.0f;
constexpr float brakeAbove = 18.0f;  // units a second
constexpr float gunRange = 50.0f;    // a little inside the guns' own, so that no round is wasted
constexpr float grinderX = -12.0f;   // the grinder between the arena's lanes, in crawler space
constexpr float grinderBack = 42.0f;
constexpr float grinderFront = -82.0f;
constexpr float droneCosine = 0.9f;
constexpr float droneRange = 58.0f;  // a drone moves, so the bot fires from as far as the guns reach
constexpr float frameSeconds = 1.0f / 60.0f;
constexpr float stuckSpeed = 1.5f;
constexpr float stuckAfter = 1.5f;
constexpr float reverseFor = 1.2f;

Vector3 Flat(Vector3 aVector) {
    aVector.y = 0.0f;
    const float length = std::sqrt(aVector.x * aVector.x + aVector.z * aVector.z);
    return length > 1e-4f ? aVector * (1.0f / length) : Vector3::zero;
}

float FlatDistance(Vector3 aFrom, Vector3 aTo) {
    const float x = aTo.x - aFrom.x, z = aTo.z - aFrom.z;
    return std::sqrt(x * x + z * z);
}

// The paths of the crawler's decks, in crawler space: up the hatch and through doors 1 and 2; from the arena
// through door 3, round the vestibule, through door 4 and up the ramp; across the top deck to the marker;
// along the deck to the kicker.
const std::vector<Vector3> boardingPath{{0, 0, 250}, {0, 6, 196}, {0, 6, 150}, {0, 6, 112}, {0, 6, 90}};
const std::vector<Vector3> climbingPath{{3.5, 6, -60}, {0, 6, -118},  {0, 6, -150},
                                        {10, 6, -178}, {29, 6, -170}, {29, 6, -150},
                                        {29, 6, -120}, {29, 30, -40}, {29, 30, -20}};
const std::vector<Vector3> markerPath{{29, 30, -10}, {14, 30, 20}, {0, 30, 40}};
const std::vector<Vector3> jumpPath{{24, 30, 60}, {24, 30, -60}, {24, 30, -150}, {24, 31, -205}};

}  // namespace

void FinaleBot::Set(Key aKey, bool aDown, bool& aHeld) {
    if (aDown == aHeld) return;
    aHeld = aDown;
    Input::Push(KeyEvent{aKey, aDown});
}

void FinaleBot::Release() {
    Set(Key::Left, false, left);
    Set(Key::Right, false, right);
    Set(Key::Down, false, brake);
    Shoot(false);
    Set(Key::Escape, false, cancel);
}

void FinaleBot::SteerTo(const SceneObject& aFrame, Vector3 aLocal, float aStopAt) {
    const SceneObject& car = Vehicles::currentVehicle->Object();
    const Vector3 aim = aFrame.TransformPoint(aLocal);
    const Vector3 toAim = Flat(aim - car.Position());
    const float side = Dot(toAim, Flat(car.Rotation() * Vector3::right));
    const float ahead = Dot(toAim, Flat(car.Forward()));
    Set(Key::Right, side > deadZone || (ahead < 0.0f && side >= 0.0f), right);
    Set(Key::Left, side < -deadZone || (ahead < 0.0f && side < 0.0f), left);
    const bool tooNear = aStopAt > 0.0f && FlatDistance(car.Position(), aim) < aStopAt;
    // Brakes only with speed to lose: a car that stands cannot turn.
    const bool fast = Speed() > brakeAbove;
    Set(Key::Down, fast && (ahead < sharpTurn || tooNear), brake);
}

float FinaleBot::Speed() const {
    const Handle<RigidBody>& body = Vehicles::currentVehicle->rigidBody;
    return body ? body->Velocity().Length() : 0.0f;
}

void FinaleBot::Shoot(bool aState) {
    Set(Key::Space, aState, fire);
    Set(Key::E, aState, secondary);
}

void FinaleBot::FollowPath(const SceneObject& aFrame, const std::vector<Vector3>& aPath) {
    const Vector3 at = Vehicles::currentVehicle->Object().Position();
    while (pathStep + 1 < aPath.size() && FlatDistance(at, aFrame.TransformPoint(aPath[pathStep])) < reached)
        ++pathStep;
    SteerTo(aFrame, aPath[std::min(pathStep, aPath.size() - 1)]);
    Shoot(false);
}

void FinaleBot::ChaseGenerators() {
    const Challenge37Script& finale = *Challenge37Script::instance;
    const SceneObject& crawler = *finale.set.crawler;
    // The one still standing, from a little behind it, guns on it.
    for (const Handle<SceneObject>& generator : finale.set.generators) {
        if (!generator) continue;
        const Vector3 local = crawler.InverseTransformPoint(generator->Position());
        const SceneObject& car = Vehicles::currentVehicle->Object();
        const float distance = FlatDistance(car.Position(), generator->Position());
        // Line up well behind it, then close in with the guns on it; hang back rather than ram the machine.
        SteerTo(crawler, {local.x, 0.0f, local.z + (distance > 60.0f ? 40.0f : 0.0f)}, 0.0f);
        const Vector3 toTarget = Flat(generator->Position() - car.Position());
        Shoot(Dot(toTarget, Flat(car.Forward())) > fireCosine && distance < gunRange);
        if (distance < 28.0f) Set(Key::Down, true, brake);
        return;
    }
    Shoot(false);
}

void FinaleBot::FightBoss() {
    const Challenge37Script& finale = *Challenge37Script::instance;
    const SceneObject& top = *finale.set.crawlerTop;
    if (!finale.set.bossTurretCore) return;
    const Vector3 core = top.InverseTransformPoint(finale.set.bossTurretCore->Position());
    SteerTo(top, {core.x, 30.0f, core.z - 36.0f}, 6.0f);
    const SceneObject& car = Vehicles::currentVehicle->Object();
    const Vector3 toCore = Flat(finale.set.bossTurretCore->Position() - car.Position());
    const bool facing = Dot(toCore, Flat(car.Forward())) > fireCosine;
    // Once in place, turn on the spot to face the core.
    if (FlatDistance(car.Position(), top.TransformPoint({core.x, 30.0f, core.z - 36.0f})) < 8.0f)
        SteerTo(top, core, 100.0f);
    Shoot(facing);
}

void FinaleBot::RaceDrones() {
    const SceneObject& car = Vehicles::currentVehicle->Object();
    const SceneObject& crawler = *Challenge37Script::instance->set.crawler;
    Handle<VehicleScript> target;
    float best = INFINITY;
    for (const Handle<VehicleScript>& drone : Vehicles::aiVehicles) {
        if (!drone || drone->Destroyed() || !drone->Object().IsActive()) continue;
        const float distance = FlatDistance(drone->Object().Position(), car.Position());
        if (distance < best) {
            best = distance;
            target = drone;
        }
    }
    if (!target) {
        Shoot(false);
        return;
    }
    // Hunt the nearest drone down its lane, never across the grinder between the lanes.
    const Vector3 drone = crawler.InverseTransformPoint(target->Object().Position());
    const Vector3 self = crawler.InverseTransformPoint(car.Position());
    const bool sameSide = (drone.x > grinderX) == (self.x > grinderX);
    const bool pastGrinder =
        drone.z > grinderBack || drone.z < grinderFront || self.z > grinderBack || self.z < grinderFront;
    if (sameSide || pastGrinder) {
        SteerTo(crawler, drone, 12.0f);
    } else {
        // Round the nearer end of the grinder first.
        const float endZ = std::abs(self.z - grinderBack) < std::abs(self.z - grinderFront)
                               ? grinderBack + 14.0f
                               : grinderFront - 14.0f;
        SteerTo(crawler, {self.x, 6.0f, endZ});
    }
    const Vector3 toDrone = Flat(target->Object().Position() - car.Position());
    Shoot(best < droneRange && Dot(toDrone, Flat(car.Forward())) > droneCosine);
}

bool FinaleBot::Unstick() {
    // A car that has stood against a wall for a while backs off it, turning.
    if (Speed() < stuckSpeed)
        stuckSeconds += frameSeconds;
    else
        stuckSeconds = 0.0f;
    if (stuckSeconds > stuckAfter && reverseSeconds <= 0.0f) {
        reverseSeconds = reverseFor;
        stuckSeconds = 0.0f;
    }
    if (reverseSeconds <= 0.0f) return false;
    reverseSeconds -= frameSeconds;
    Set(Key::Down, true, brake);
    Set(Key::Left, true, left);
    Set(Key::Right, false, right);
    Shoot(false);
    return true;
}

void FinaleBot::LeaveResults() {
    resultsSeconds += 1.0f / 60.0f;
    // A tap of the cancel key, which the results page gives to its way out.
    Set(Key::Escape, resultsSeconds > leaveResultsAfter && !cancel, cancel);
}

void FinaleBot::NoteState() {
    const int now = static_cast<int>(Challenge37Script::instance->state);
    if (now != lastState) {
        states.emplace_back(EnumName(Challenge37Script::instance->state));
        lastState = now;
        pathStep = 0;
    }
    const bool alive = Vehicles::currentVehicle && !Vehicles::currentVehicle->Destroyed();
    if (wasAlive && !alive) ++deaths;
    wasAlive = alive;
}

void FinaleBot::Drive() {
    if (!Challenge37Script::instance || !Challenge37Script::instance->Object().IsActive()) {
        // Back in the garage after the results, or not started yet.
        if (!states.empty() && states.back() == "Results" &&
            Challenges::currentChallengeData.challengeType == ChallengeTypes::Menu)
            done = true;
        Release();
        return;
    }
    if (!Vehicles::currentVehicle) return;
    NoteState();
    const Challenge37Script& finale = *Challenge37Script::instance;
    const SceneObject& crawler = *finale.set.crawler;
    const bool driving = finale.state == States::DestroyGenerator || finale.state == States::Transition1 ||
                         finale.state == States::DestroyDrones || finale.state == States::Transition2 ||
                         finale.state == States::PostLaunch || finale.state == States::DestroyBrelkOverlord ||
                         finale.state == States::Jump;
    if (driving && Unstick()) return;
    switch (finale.state) {
        case States::DestroyGenerator: ChaseGenerators(); break;
        case States::Transition1: FollowPath(crawler, boardingPath); break;
        case States::DestroyDrones: RaceDrones(); break;
        case States::Transition2: FollowPath(crawler, climbingPath); break;
        case States::PostLaunch: FollowPath(*finale.set.crawlerTop, markerPath); break;
        case States::DestroyBrelkOverlord: FightBoss(); break;
        case States::Jump: FollowPath(*finale.set.crawlerTop, jumpPath); break;
        case States::Results: LeaveResults(); break;
        default:
            Set(Key::Left, false, left);
            Set(Key::Right, false, right);
            Set(Key::Down, false, brake);
            Shoot(false);
            break;
    }
}
