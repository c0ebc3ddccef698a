/*
 * Moves the finale's scenery between two poses and decides from the ground under the player's
 * vehicle whether the street or the crawler moves. The world mover, door and hatch each record
 * their two poses when they start or are enabled, and blend between them over a set time once
 * SetState gives a direction. The hatch also checks each frame what the vehicle stands on: aboard,
 * the tiles move and the crawler idles; back on the street, it is the other way round.
 */
#include "challenges/finale/FinaleProps.h"

#include <algorithm>
#include <cmath>

#include "challenges/Challenges.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/finale/CrawlerScript.h"
#include "challenges/finale/FinaleSet.h"
#include "engine/math/Ray.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "vehicles/CarScript.h"
#include "vehicles/Vehicles.h"

namespace {

// Elapsed time up to the duration; the share of it that has passed.
float Step(float& anElapsed, float aDuration) {
    // Capped at the duration so that the share ends at exactly 1, which the callers test with ==:
    // 1.99 s plus a frame of 0.03 s, out of 2 s, gives 2 / 2. The duration must be above zero.
    anElapsed = std::min(anElapsed + Time::Delta(), aDuration);
    return std::clamp(anElapsed / aDuration, 0.0f, 1.0f);
}

}  // namespace

void WorldMoverScript::OnStart() {
    // The pose at start counts as the raised one, and the sunk one is derived from it, so the
    // object has to be in place by then.
    positions = {Object().LocalPosition(), Object().LocalPosition() - Vector3{0.0f, sinkDepth, 0.0f}};
    angles = {Object().LocalRotation(),
              Object().LocalRotation() * Quaternion::AngleAxis(tiltDegrees, Vector3::right)};
    duration = 0.0f;
}

void WorldMoverScript::SetState(States aState) {
    duration = 0.0f;
    // A blend cut short by a new state first snaps back to the pose it began from.
    if (state == States::Open || state == States::Close) {
        const int from = state == States::Open ? 0 : 1;
        Object().SetLocalPosition(positions[from]);
        Object().SetLocalRotation(angles[from]);
    }
    oldState = state;
    state = aState;
}

void WorldMoverScript::OnFrame() {
    if (state == States::Open || state == States::Close) {
        const int from = state == States::Open ? 0 : 1;
        lerp = Step(duration, sourceDuration);
        Object().SetLocalPosition(Lerp(positions[from], positions[1 - from], lerp));
        Object().SetLocalRotation(Lerp(angles[from], angles[1 - from], lerp));
        if (lerp == 1.0f) state = States::Idle;
    } else if (state == States::Move) {
        float z = Object().LocalPosition().z + speed * Time::Delta();
        // Keeps only the part beyond one tile, so the repeating street seems endless: with a tile
        // of 100, a z of 103 becomes 3.
        if (z > FinaleSet::tileLength) z = std::fmod(z, FinaleSet::tileLength);
        Object().SetLocalPosition({0.0f, 0.0f, z});
    }
    // On the first frame after SetState the two states still differ, so the clock returns to zero
    // and the blend is timed from the next frame.
    if (state != oldState) duration = 0.0f;
    oldState = state;
}

void DoorOpenScript::OnStart() {
    // The pose at start is the shut one; open is 15 units lower.
    positions = {Object().LocalPosition(), Object().LocalPosition() - Vector3{0.0f, 15.0f, 0.0f}};
    duration = 0.0f;
}

void DoorOpenScript::SetState(States aState) {
    duration = 0.0f;
    state = aState;
}

void DoorOpenScript::OnFrame() {
    if (state == States::Idle) return;
    lerp = Step(duration, sourceDuration);
    const bool opening = state == States::Open;
    Object().SetLocalPosition(Lerp(positions[opening ? 0 : 1], positions[opening ? 1 : 0], lerp));
    if (lerp == 1.0f) state = States::Idle;
}

void HatchOpenScript::OnCreate() {
    const Handle<MeshCollider> own = Object().Add<MeshCollider>();
    // The hatch's own shape is what the cars drive up.
    if (const Handle<MeshRenderer> shape = Object().Get<MeshRenderer>()) own->SetMesh(shape->mesh);
    own->SetConvex(true);
    collider = own;
    if (const Handle<SceneObject> crawlerObject = Scene::Find("Crawler_Prefab")) {
        crawler = crawlerObject->Get<CrawlerScript>();
        if (const Handle<SceneObject> floor = crawlerObject->Find("CrawlerBottom/CrawlerBottomFloor"))
            floorCollider = floor->Get<Collider>();
        for (const char* proxy :
             {"CrawlerBottom/CrawlerBottomRearHatchProxy", "CrawlerBottom/CrawlerBottomRearHatchOpenProxy"})
            if (const Handle<SceneObject> found = crawlerObject->Find(proxy)) found->SetActive(false);
    }
}

void HatchOpenScript::OnEnable() {
    // Read again at each enabling, so whatever rotation the hatch has at that moment counts as
    // closed.
    angles = {Object().LocalRotation(), Object().LocalRotation() * Quaternion::Euler(47.0f, 0.0f, 0.0f)};
    duration = 0.0f;
}

void HatchOpenScript::SetState(States aState) {
    duration = 0.0f;
    if (state == States::Open) Object().SetLocalRotation(angles[0]);
    if (state == States::Close) Object().SetLocalRotation(angles[1]);
    oldState = state;
    state = aState;
}

void HatchOpenScript::OnFrame() {
    if (state == States::Open) {
        lerp = Step(duration, sourceDuration);
        Object().SetLocalRotation(Lerp(angles[0], angles[1], lerp));
        if (lerp == 1.0f) {
            state = States::Idle;
            // Set only when the hatch is fully down and cleared on the first frame of closing, so
            // Board changes nothing while it moves.
            doorOpen = true;
        }
    } else if (state == States::Close) {
        doorOpen = false;
        lerp = Step(duration, sourceDuration);
        Object().SetLocalRotation(Lerp(angles[1], angles[0], lerp));
        if (lerp == 1.0f) state = States::Idle;
    }
    // The hatch itself still moves after the challenge is finished, but boarding no longer
    // switches street and crawler.
    if (Challenges::currentChallengeData.challengeState == ChallengeStates::Finished) return;
    Board();
    // Brings oldState up to date and restarts the clock. When a blend has just ended, the state is
    // already Idle, so SetState does not snap and the hatch keeps its final angle.
    if (state != oldState) SetState(state);
}

std::vector<Handle<Collider>> HatchOpenScript::GroundColliders() const {
    // The horse and any other vehicle without wheel rays has an empty list.
    if (const Handle<CarScript> car = carScript->Object().Get<CarScript>())
        if (!car->wheelColliderList.empty()) return car->wheelColliderList;
    const SceneObject& body = carScript->Object();
    // From a little above, since the body's origin may sit at its feet.
    const RayHit hit = Physics::RayCast(Ray(body.Position() + Vector3::up, Vector3::down),
                                        groundRayLength + 1.0f, MaskOf(0));
    return {hit.collider};
}

void HatchOpenScript::Board() {
    if (!Vehicles::currentVehicle || !Challenge37Script::instance) return;
    if (!carScript) carScript = Vehicles::currentVehicle;
    if (!carScript) return;
    const std::vector<Handle<Collider>> ground = GroundColliders();
    // One wheel on the hatch or the floor is enough to count as aboard.
    const bool aboard = std::any_of(ground.begin(), ground.end(), [&](const Handle<Collider>& aCollider) {
        return aCollider && (aCollider == collider || aCollider == floorCollider);
    });
    if (aboard) {
        if (!doorOpen) return;
        Challenge37Script::instance->tilesMove = true;
        // Tested first so that SetState, which clears the crawler's duration, is not called every
        // frame.
        if (crawler && crawler->state != CrawlerScript::States::Idle)
            crawler->SetState(CrawlerScript::States::Idle);
    } else if (doorOpen && BackOnTile()) {
        // Leaving needs a street tile under the vehicle, not merely the absence of the hatch. A
        // car in mid-air meets neither condition, and the last choice stands.
        Challenge37Script::instance->tilesMove = false;
        if (crawler && crawler->state != CrawlerScript::States::Move)
            crawler->SetState(CrawlerScript::States::Move);
    }
}

bool HatchOpenScript::BackOnTile() const {
    if (!carScript) return false;
    for (const Handle<Collider>& ground : GroundColliders())
        if (ground && ground->Object().Name().find("TileStreet") != std::string::npos) return true;
    return false;
}
