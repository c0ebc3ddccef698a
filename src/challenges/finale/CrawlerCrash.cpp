// The crawler's end: the top part dives until its nose ray meets the street, ploughs along a line of
// explosions that runs across the road, grinds to a stop and is wiped out by the nuke.

#include <algorithm>

#include "challenges/finale/CrawlerScript.h"
#include "combat/effects/Explosions.h"
#include "engine/math/Ray.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Audio.h"
#include "foundation/Loader.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// Ten blasts 20 apart give offsets from 0 to 180. Taken from the line's start at x = 100, they
// reach from 100 to -80 at first.
constexpr int crashLineBlasts = 10;
constexpr float crashLineStep = 20.0f;
constexpr float crashBlastHeight = 5.0f;
constexpr float crashSpeed = 42.0f;  // the top part's slide while it ploughs, and while it grinds
constexpr float grindSpeed = 18.0f;
constexpr float crashTurnFactor = 0.07f;  // per frame, not per second
constexpr float grindSeconds = 2.5f;
const Vector3 nukePosition{0.0f, 0.0f, -600.0f};

void Shake(float aDuration, float aPower) {
    if (Cameras::activeCamera)
        Cameras::AddShake(Cameras::activeCamera->Position(), aDuration, Random::InsideUnitSphere(), aPower);
}

std::vector<float> CrashLineOffsets() {
    std::vector<float> offsets;
    for (int i = 0; i < crashLineBlasts; ++i) offsets.push_back(crashLineStep * static_cast<float>(i));
    return offsets;
}

void SlideAlongZ(SceneObject& anObject, float aDistance) {
    anObject.SetPosition(anObject.Position() + Vector3{0.0f, 0.0f, aDistance});
}

}  // namespace

// The nose points against the object's forward axis, so both the dive and the ray use the negated
// axis. Until the ray meets something on the layer mask within its length, the state stays as it
// is; the first hit leaves it, so the sounds and the crash line below are set off once.
void CrawlerScript::UpdateGoingDown() {
    if (!top) return;
    top->SetPosition(top->Position() + top->Forward() * (-goingDownSpeed * deltaTime));
    const Ray ray(top->Position(), (-top->Forward()).Normalized());
    if (!Physics::RayCast(ray, groundRayLength, layerMask)) return;
    state = States::Crash;
    Audio::StopSFX("BossLosingAltitudeLoop");
    Audio::StopSFX("BossJetEnginesLoop");
    Audio::PlaySFX("Challenge37/BossHitsGround");
    BuildCrashLine();
}

void CrawlerScript::BuildCrashLine() {
    crashLineStart = SceneObject::Create("CrashLineStart");
    // SlideAlongZ() moves the top part towards negative z, so the line starts ahead of it. As a
    // child of the top part it then travels along.
    crashLineStart->SetPosition({100.0f, 0.0f, top->Position().z - crashLineLength});
    crashLineStart->SetParent(top.Get());
    bossDust = Loader::LoadSceneObject("Effects/Explosions/BossCrashLineDust_Prefab");
    explosionPositions = CrashLineOffsets();
    referencePositionsList = explosionPositions;
    // UpdateCrash() sets off at most one blast per frame, so the ten take at least a third of a
    // second, and longer at a low frame rate.
    delayPerExplosion = sourceDelayPerExplosion = 1.0f / 30.0f;
}

void CrawlerScript::CrashLineBlast(float anOffset, float aDustDrop, int aDustParticles) {
    Vector3 point = crashLineStart ? crashLineStart->Position() : Vector3{};
    // The height is overwritten because the line's start tilts with the top part, while the blasts
    // should stay level.
    point.y = crashBlastHeight;
    point.x -= anOffset;
    if (const Handle<SceneObject> blast = Explosions::Create("BossCrashLine", point, Vector3::up, 0.0f))
        blast->SetParent(top.Get());
    if (bossDust) {
        // One dust object serves all the blasts: it is moved to each point and emits there. A drop
        // of 0 leaves it at height 5, the drop of 10 from UpdateGrind() puts it at -5.
        bossDust->SetPosition(point - Vector3{0.0f, aDustDrop, 0.0f});
        for (const Handle<ParticleSystem>& dust :
             bossDust->GetAllInChildren<ParticleSystem>(SceneObject::Search::IncludeInactive))
            dust->Emit(aDustParticles);
    }
    // The index range includes both ends, so the list of sounds must not be empty.
    Audio::PlaySFX("General/" + explosionSFXs[Random::Int(0, static_cast<int>(explosionSFXs.size()) - 1)]);
}

void CrawlerScript::UpdateCrash() {
    if (!top) return;
    SlideAlongZ(*top, -crashSpeed * deltaTime);
    top->SetRotation(Lerp(top->Rotation(), Quaternion::Euler(-25.0f, -4.0f, -5.0f), crashTurnFactor));
    // The offsets were used up from front to back, so the line has run across the road in order.
    // The list is filled again for the random picks of the grind, which start in the next frame.
    if (referencePositionsList.empty()) {
        referencePositionsList = explosionPositions;
        state = States::Grind;
        delayPerExplosion = sourceDelayPerExplosion = 0.3333f;
        duration = grindSeconds;
    } else {
        delayPerExplosion = std::max(delayPerExplosion - deltaTime, 0.0f);
        if (delayPerExplosion == 0.0f) {
            delayPerExplosion = sourceDelayPerExplosion;
            const float offset = referencePositionsList.front();
            referencePositionsList.erase(referencePositionsList.begin());
            CrashLineBlast(offset, 0.0f, 8);
        }
    }
    Shake(9.0f, 0.6f);
}

void CrawlerScript::UpdateGrind() {
    if (!top) return;
    SlideAlongZ(*top, -grindSpeed * deltaTime);
    delayPerExplosion = std::max(delayPerExplosion - deltaTime, 0.0f);
    if (delayPerExplosion == 0.0f) {
        delayPerExplosion = sourceDelayPerExplosion;
        if (referencePositionsList.empty()) referencePositionsList = explosionPositions;
        // A drawn offset leaves the list, so no spot repeats before a refill. With 2.5 s and a
        // delay of 0.3333 s, at most seven blasts go off.
        const int index = Random::Int(0, static_cast<int>(referencePositionsList.size()) - 1);
        const float offset = referencePositionsList[index];
        referencePositionsList.erase(referencePositionsList.begin() + index);
        CrashLineBlast(offset, crashBlastHeight + 5.0f, 50);
        if (referencePositionsList.empty()) referencePositionsList = explosionPositions;
    }
    Shake(1.0f, 0.6f);
    duration = std::max(duration - deltaTime, 0.0f);
    if (duration == 0.0f) state = States::PreNuke;
}

// Runs for a single frame, because it ends by setting PostNuke. If the prefab does not load, the
// helper blast, the sounds and the shake still follow.
void CrawlerScript::UpdateNuke() {
    if (const Handle<SceneObject> nuke = Loader::LoadSceneObject("Effects/Explosions/Nuke_Prefab")) {
        nuke->SetName("Nuke_Prefab");
        nuke->SetPosition(nukePosition);
    }
    Explosions::Create("BossNukeHelper", nukePosition + Vector3{0.0f, -15.0f, -10.0f}, Vector3::up, 0.0f);
    Audio::PlaySFX("General/ExplosionLarge");
    Audio::PlaySFX("Challenge37/Nuked");
    Shake(1.0f, 5.0f);
    state = States::PostNuke;
}
