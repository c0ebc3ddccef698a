#include "playtest/FinaleBot.h"

#include <algorithm>
#include <cmath>

#include "challenges/Challenges.h"
#include "challenges/finale/BossTurretScript.h"
#include "challenges/finale/Challenge37Script.h"
#include "engine/base/Enums.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "interface/Interface.h"
#include "playtest/BotControls.h"

#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

using States = Challenge37Script::States;

constexpr float deadZone = 0.08f;
constexpr float sharpTurn = 0.35f;  // the cosine below which it brakes into a turn
constexpr float fireCosine = 0.97f;
constexpr float reached = 9.0f;       // a path point counts as passed this near
constexpr float passedReach = 25.0f;  // or this near once it lies behind
constexpr float leaveResultsAfter = 3.0f;
constexpr float brakeAbove = 18.0f;  // units a second
constexpr float gunRange = 50.0f;    // a little inside the guns' own, so that no round is wasted
constexpr float grinderX = -12.0f;   // the grinder between the arena's lanes, in crawler space
constexpr float grinderBack = 42.0f;
constexpr float grinderFront = -82.0f;
constexpr float droneCosine = 0.9f;
constexpr float droneRange = 58.0f;      // a drone moves, so the bot fires from as far as the guns reach
constexpr float secondaryRange = 35.0f;  // the second weapon, whose rounds run out first, only this near
// The right lane of the drone arena, in crawler space: the bot's line, over the lane's ammunition boxes,
// where it stops short of the end wall, and its head, where it waits for the pack.
constexpr float laneX = 4.0f;
constexpr float laneEnd = -78.0f;
constexpr float laneHead = 30.0f;
constexpr float packReach = 30.0f;
constexpr float quarryRange = 70.0f;
constexpr float reverseDeadZone = 0.12f;
constexpr float holdSpeed = 0.3f;
constexpr float deckSpeed = 16.0f;  // units a second, inside the crawler and on its top deck
constexpr float jumpSpeed = 32.0f;
constexpr float linedUp = 0.25f;  // the sideways share of the way to the aim
constexpr float frameSeconds = 1.0f / 60.0f;
constexpr float stuckSpeed = 1.5f;
constexpr float stuckAfter = 1.5f;
// The boss fight: how far short of the core the car stops, and how it lines up with it.
constexpr float coreRange = 40.0f;
constexpr float onLineWidth = 2.5f;  // the shelter's walls stand 6.5 either side of the line
constexpr float spotReach = 6.0f;
constexpr float lineCosine = 0.9f;
constexpr float aimDeadZone = 0.03f;
constexpr float approachGain = 0.5f;
constexpr float holdBand = 2.5f;
constexpr float dodgeRun = 48.0f;  // well clear of the rockets' burst: half as far was hit more often
constexpr float creepSpeed = 3.0f;
constexpr float reverseFor = 1.6f;

// The paths of the crawler's decks, in crawler space: from well behind the machine, square to the hatch so as
// never to slip under its sides, up the hatch and through doors 1 and 2; from the arena through door 3, round
// the vestibule in a turn as wide as it allows, through door 4 and up the ramp; across the top deck to the
// marker; along the deck to the kicker.
const std::vector<Vector3> boardingPath{{0, 0, 290}, {0, 0, 250}, {0, 6, 196},
                                        {0, 6, 150}, {0, 6, 112}, {0, 6, 90}};
const std::vector<Vector3> climbingPath{{3.5, 6, -60},  {0, 6, -118},  {0, 6, -150},  {-16, 6, -165},
                                        {-12, 6, -185}, {4, 6, -194},  {20, 6, -188}, {29, 6, -172},
                                        {29, 6, -150},  {29, 6, -120}, {29, 30, -40}, {29, 30, -20}};
const std::vector<Vector3> markerPath{{29, 30, -10}, {14, 30, 20}, {0, 30, 40}};
// Onto the boss turret's line well short of the shelter, nose on; and back round from past it.
const std::vector<Vector3> bossApproachPath{{22, 30, 8}, {6, 30, 30}, {0, 30, 48}, {0, 30, 70}};
const std::vector<Vector3> loopBackPath{{-30, 30, 110}, {-30, 30, 40}, {0, 30, 30}, {0, 30, 60}};
// Out of the shelter and round, then down the deck left of the open ramp well, and onto the kicker.
const std::vector<Vector3> jumpPath{{0, 30, 125},   {40, 30, 160},  {52, 30, 110},
                                    {10, 30, 60},   {8, 30, -100},  {12, 30, -135},
                                    {22, 30, -160}, {24, 30, -180}, {24, 31, -205}};
constexpr size_t jumpTurnPoints = 4;  // out of the shelter and round, at no more than the deck's speed

}  // namespace

void FinaleBot::Release() {
    HoldKey(Key::Left, false, left);
    HoldKey(Key::Right, false, right);
    HoldKey(Key::Down, false, brake);
    Shoot(false);
    HoldKey(Key::Enter, false, submit);
}

void FinaleBot::SteerTo(const SceneObject& aFrame, Vector3 aLocal, float aStopAt) {
    SteerToward(aFrame.TransformPoint(aLocal), aStopAt);
}

float FinaleBot::SteerToward(Vector3 aim, float aStopAt) {
    const SceneObject& car = Vehicles::currentVehicle->Object();
    const auto [side, ahead] = BearingOf(car, aim);
    aimSide = side;
    SteerFor({side, ahead}, deadZone, left, right);
    const bool tooNear = aStopAt > 0.0f && FlatDistance(car.Position(), aim) < aStopAt;
    // Brakes only with speed to lose: a car that stands cannot turn. Braking also locks the steering, so into
    // a sharp turn it brakes in every other frame and steers in between.
    const bool fast = Speed() > brakeAbove;
    pulse = !pulse;
    HoldKey(Key::Down, fast && (tooNear || (ahead < sharpTurn && pulse)), brake);
    return ahead < 0.0f ? 1.0f : std::abs(side);
}

float FinaleBot::Speed() const {
    const Handle<RigidBody>& body = Vehicles::currentVehicle->rigidBody;
    return body ? body->Velocity().Length() : 0.0f;
}

void FinaleBot::Shoot(bool aState) {
    HoldKey(Key::Space, aState, fire);
    HoldKey(Key::E, aState, secondary);
}

void FinaleBot::FollowPath(const SceneObject& aFrame, const std::vector<Vector3>& aPath, float aTopSpeed) {
    const Vector3 at = Vehicles::currentVehicle->Object().Position();
    const SceneObject& car = Vehicles::currentVehicle->Object();
    // A point counts as passed once the car is near it, or has gone by it: the car's turning circle is wider
    // than the deck allows for another try.
    const auto passed = [&](Vector3 aPoint) {
        const float distance = FlatDistance(at, aPoint);
        return distance < reached ||
               (distance < passedReach && Dot(Flat(aPoint - at), Flat(car.Forward())) < 0.0f);
    };
    while (pathStep + 1 < aPath.size() && passed(aFrame.TransformPoint(aPath[pathStep]))) ++pathStep;
    const float offLine =
        SteerToward(aFrame.TransformPoint(aPath[std::min(pathStep, aPath.size() - 1)]), 0.0f);
    // Through the decks' doors and round their corners no faster than the turns allow; the brake locks the
    // steering, so off the line it brakes only in every other frame.
    if (Speed() > aTopSpeed) HoldKey(Key::Down, offLine < linedUp || pulse, brake);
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
        const float offLine = SteerToward(
            crawler.TransformPoint({local.x, 0.0f, local.z + (distance > 60.0f ? 40.0f : 0.0f)}), 0.0f);
        const Vector3 toTarget = Flat(generator->Position() - car.Position());
        Shoot(Dot(toTarget, Flat(car.Forward())) > fireCosine && distance < gunRange);
        if (distance < 28.0f && offLine < linedUp) HoldKey(Key::Down, true, brake);
        return;
    }
    Shoot(false);
}

void FinaleBot::FightBoss() {
    const Challenge37Script& finale = *Challenge37Script::instance;
    const SceneObject& top = *finale.set.crawlerTop;
    if (!finale.set.bossTurretCore) return;
    const SceneObject& car = Vehicles::currentVehicle->Object();
    const Vector3 core = top.InverseTransformPoint(finale.set.bossTurretCore->Position());
    const Vector3 self = top.InverseTransformPoint(car.Position());
    // The firing spot is the blast shelter square to the turret, whose roof takes its fire; the car comes to
    // it nose on down the line from the deck's start, and from anywhere off that line it first drives round
    // to the line, well short of the spot.
    const Vector3 spot{core.x, self.y, core.z - coreRange};
    const float heading = Dot(Flat(top.InverseTransformDirection(car.Forward())), Vector3::forward);
    // Once on the line it stays on it until it has clearly left it, so a little weaving does not send it
    // round again.
    const float width = onBossLine ? onLineWidth * 2.0f : onLineWidth;
    onBossLine = std::abs(self.x - spot.x) < width && self.z < spot.z + spotReach &&
                 heading > (onBossLine ? lineCosine - 0.2f : lineCosine);
    const Handle<BossTurretScript> boss =
        finale.set.bossTurret ? finale.set.bossTurret->Get<BossTurretScript>() : Handle<BossTurretScript>{};
    const bool bared = boss && boss->state == BossTurretScript::States::Exposed;
    if (!onBossLine) {
        if (Unstick()) return;
        // From the deck's start or the reset point, round onto the line well short of the spot; from past
        // the spot, back round behind it.
        if (self.z > spot.z) pathStep = 0;
        FollowPath(top, self.z > spot.z ? loopBackPath : bossApproachPath, deckSpeed);
        return;
    }
    // Along the line it rocks about the spot: forward with the nose steered at the core, then straight back
    // with the brake, which locks the steering and so keeps the aim.
    const float side = BearingOf(car, finale.set.bossTurretCore->Position()).side;
    aimSide = side;
    // The rockets are aimed where a standing car will be, and burst about it under the roof too: through the
    // salvo it backs out of the shelter's back, well clear, and comes in again, so that they fall where it
    // was.
    const bool salvo = boss && boss->state == BossTurretScript::States::Rockets;
    if (self.z > spot.z + holdBand) backingUp = true;
    if (self.z < spot.z - (salvo ? dodgeRun : holdBand)) backingUp = false;
    const bool slowEnough = ForwardSpeed() < std::max((spot.z - self.z) * approachGain, creepSpeed);
    const bool steer = !backingUp && slowEnough;
    HoldKey(Key::Right, steer && side > aimDeadZone, right);
    HoldKey(Key::Left, steer && side < -aimDeadZone, left);
    HoldKey(Key::Down, !steer, brake);
    Shoot(bared && std::abs(side) < aimDeadZone * 2.0f);
}

void FinaleBot::RaceDrones() {
    const SceneObject& car = Vehicles::currentVehicle->Object();
    const SceneObject& crawler = *Challenge37Script::instance->set.crawler;
    const Vector3 self = crawler.InverseTransformPoint(car.Position());
    // The nearest drone ahead, in the guns' cone, never across the grinder between the lanes.
    Handle<VehicleScript> target;
    float best = droneRange;
    for (const Handle<VehicleScript>& drone : Vehicles::aiVehicles) {
        if (!drone || drone->Destroyed() || !drone->Object().IsActive()) continue;
        const Vector3 toDrone = drone->Object().Position() - car.Position();
        const float distance = FlatDistance(drone->Object().Position(), car.Position());
        if (distance >= best || Dot(Flat(toDrone), Flat(car.Forward())) < droneCosine) continue;
        const Vector3 local = crawler.InverseTransformPoint(drone->Object().Position());
        const bool sameSide = (local.x > grinderX) == (self.x > grinderX);
        const bool pastGrinder =
            local.z > grinderBack || local.z < grinderFront || self.z > grinderBack || self.z < grinderFront;
        if (!sameSide && !pastGrinder) continue;
        best = distance;
        target = drone;
    }
    // The guns on anything in the sights; the second weapon, which runs dry first, only on a drone close
    // enough for its rounds to land.
    HoldKey(Key::Space, static_cast<bool>(target), fire);
    HoldKey(Key::E, target && best < secondaryRange, secondary);
    // The drones lap faster than a car can turn round the grinder's ends. So it runs down the right lane on
    // the pack's tail, guns on it, stops short of the end wall, backs up the lane again beside their line and
    // waits at its head for the pack to come round once more.
    switch (dronePhase) {
        case DronePhase::Chase: {
            if (self.z > laneEnd) {
                // On the tail of the nearest drone down the lane, or down the lane itself.
                Handle<VehicleScript> quarry;
                float nearest = quarryRange;
                for (const Handle<VehicleScript>& drone : Vehicles::aiVehicles) {
                    if (!drone || drone->Destroyed()) continue;
                    const Vector3 local = crawler.InverseTransformPoint(drone->Object().Position());
                    const float distance = FlatDistance(local, self);
                    if (local.x > grinderX && local.z < self.z && local.z > laneEnd && distance < nearest) {
                        nearest = distance;
                        quarry = drone;
                    }
                }
                if (quarry)
                    SteerToward(quarry->Object().Position(), 0.0f);
                else
                    SteerTo(crawler, {laneX, 6.0f, laneEnd - 100.0f});
                HoldKey(Key::Down, false, brake);
                return;
            }
            // Lined up along the lane, so the brake costs no steering.
            HoldKey(Key::Left, false, left);
            HoldKey(Key::Right, false, right);
            HoldKey(Key::Down, ForwardSpeed() > holdSpeed, brake);
            if (ForwardSpeed() <= holdSpeed) dronePhase = DronePhase::Back;
            return;
        }
        case DronePhase::Back: {
            // Pinned against the grinder's end it pulls forward a little, towards the lane, and backs up
            // again.
            aimSide = BearingOf(car, crawler.TransformPoint({laneX, 6.0f, self.z - packReach})).side;
            if (Unstick(true)) return;
            // Backing up, the tail goes the way the wheels are turned.
            const float side = BearingOf(car, crawler.TransformPoint({laneX, 6.0f, laneHead + 40.0f})).side;
            HoldKey(Key::Right, side > reverseDeadZone, right);
            HoldKey(Key::Left, side < -reverseDeadZone, left);
            HoldKey(Key::Down, true, brake);
            if (self.z > laneHead) dronePhase = DronePhase::Wait;
            return;
        }
        case DronePhase::Wait:
            // Put back at the lane's far end, or carried past its head, it backs up to the head first.
            if (self.z < laneHead - packReach) {
                dronePhase = DronePhase::Back;
                return;
            }
            // The throttle is always open: the brake holds the car, and backs it up once it stands.
            HoldKey(Key::Left, false, left);
            HoldKey(Key::Right, false, right);
            HoldKey(Key::Down, ForwardSpeed() > holdSpeed, brake);
            for (const Handle<VehicleScript>& drone : Vehicles::aiVehicles) {
                if (!drone || drone->Destroyed()) continue;
                const Vector3 local = crawler.InverseTransformPoint(drone->Object().Position());
                if (local.x > grinderX && local.z < self.z && local.z > self.z - packReach)
                    dronePhase = DronePhase::Chase;
            }
            return;
    }
}

bool FinaleBot::Unstick(bool aForward) {
    // A car that has stood against a wall for a while backs off it, turning; one that stood backing up
    // drives off it instead.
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
    HoldKey(Key::Down, !aForward, brake);
    if (aForward) {
        // The throttle is open: steering towards the aim takes the car off what held its tail.
        HoldKey(Key::Left, aimSide < 0.0f, left);
        HoldKey(Key::Right, aimSide >= 0.0f, right);
        return true;
    }
    // Backing up, the tail goes the way the wheels are turned: turn them away from the aim so that the nose
    // swings towards it.
    HoldKey(Key::Left, aimSide >= 0.0f, left);
    HoldKey(Key::Right, aimSide < 0.0f, right);
    Shoot(false);
    return true;
}

void FinaleBot::LeaveResults() {
    resultsSeconds += 1.0f / 60.0f;
    // Taps of the submit key: they close the page of each unlock that the win brought, then press the
    // results page's first button, which after the finale leads to the garage.
    HoldKey(Key::Enter, resultsSeconds > leaveResultsAfter && !submit, submit);
}

void FinaleBot::NoteState() {
    const int now = static_cast<int>(Challenge37Script::instance->state);
    if (now != lastState) {
        states.emplace_back(EnumName(Challenge37Script::instance->state));
        lastState = now;
        pathStep = 0;
        dronePhase = DronePhase::Chase;
    }
    // What the results page shows as paid, read while it is up: the garage starts a new record.
    if (Challenge37Script::instance->state == States::Results) {
        const ChallengeResultsData& results = Challenges::currentChallengeResultsData;
        paid = results.bonusMoney + results.prizeMoney + results.prestigeMoney;
    }
    const bool alive = Vehicles::currentVehicle && !Vehicles::currentVehicle->Destroyed();
    if (wasAlive && !alive) {
        ++deaths;
        pathStep = 0;
        onBossLine = false;
        // Back at the drones' lane head it waits there for the pack.
        dronePhase = DronePhase::Back;
    }
    // The pads are put away while the wreck burns, and with them every key held: once the car is back,
    // each one still wanted is pressed again.
    if (!wasAlive && alive) Release();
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
    // Lying in wait for the drones is standing on purpose.
    const bool driving = finale.state == States::DestroyGenerator || finale.state == States::Transition1 ||
                         finale.state == States::Transition2 || finale.state == States::PostLaunch ||
                         finale.state == States::Jump;
    if (driving && Unstick()) return;
    switch (finale.state) {
        case States::DestroyGenerator: ChaseGenerators(); break;
        case States::Transition1: FollowPath(crawler, boardingPath, INFINITY); break;
        case States::DestroyDrones: RaceDrones(); break;
        case States::Transition2: FollowPath(crawler, climbingPath, deckSpeed); break;
        case States::PostLaunch: FollowPath(*finale.set.crawlerTop, markerPath, deckSpeed); break;
        case States::DestroyBrelkOverlord: FightBoss(); break;
        case States::Jump:
            FollowPath(*finale.set.crawlerTop, jumpPath, pathStep < jumpTurnPoints ? deckSpeed : jumpSpeed);
            break;
        case States::Results: LeaveResults(); break;
        default:
            HoldKey(Key::Left, false, left);
            HoldKey(Key::Right, false, right);
            HoldKey(Key::Down, false, brake);
            Shoot(false);
            break;
    }
}
