/*
 * Runs special weapons that fire missiles, from activation through the work of each frame to the
 * cool-down. A guided launch works out a start and a direction, asks the projectile pool for a
 * missile, checks its type and hands it to either the player's or the AI's set-up. The rail
 * version first passes through timed states, and its launch both releases the real missile and
 * puts the model back for the next use. The rear launcher steers nothing and fires on a repeating
 * timer instead.
 */
#include "combat/specials/MissileSpecials.h"

#include "challenges/Challenges.h"
#include "combat/projectiles/FlyingProjectiles.h"
#include "combat/projectiles/Projectiles.h"
#include "combat/specials/GuidedMissiles.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/render/ParticleSystem.h"
#include "foundation/Audio.h"
#include "foundation/Extensions.h"
#include "foundation/Loader.h"
#include "foundation/Utils.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

constexpr float dropHeight = 150.0f;
constexpr float dropAhead = 70.0f;
constexpr float aimAhead = 120.0f;
constexpr float liftSeconds = 3.0f;
constexpr float liftAngle = -60.0f;
constexpr float launchDelaySeconds = 2.0f;
constexpr float railSpeedStep = 1.65f;  // units a second gained each frame
constexpr float railTopSpeed = 60.0f;

HitData HitAt(Vector3 aPoint) {
    HitData hit;
    hit.result = true;
    hit.position = aPoint;
    return hit;
}

// The remainder in C++ keeps the sign of the left operand, so one more addition and remainder
// bring negative indices back into range. With ten entries, -1 becomes -1, then 9, and stays 9; 12
// becomes 2. The count must not be zero, which the caller ensures by testing for an empty list
// first.
int Wrap(int anIndex, int aCount) {
    return ((anIndex % aCount) + aCount) % aCount;
}

// The result is null when the pool gives nothing or gives another kind of projectile, so callers
// must test it before use. A projectile of the wrong kind is ended here, or it would fly on with
// nobody holding it.
template <class Kind>
Handle<Kind> LaunchAs(const char* aType, Vector3 aPosition, Vector3 aDirection, const HitData& aHit,
                      SceneObject& aSender) {
    const Handle<ProjectileScript> projectile =
        Projectiles::AddProjectile(aType, aPosition, aDirection, aHit, nullptr, &aSender);
    const Handle<Kind> kind = projectile.As<Kind>();
    if (!kind) {
        Log::Error("[Specials] The projectile {} is no {}; nothing is steered.", aType, typeid(Kind).name());
        if (projectile) projectile->DestroyProjectile();
    }
    return kind;
}

}  // namespace

void DFAScript::Activate() {
    SpecialWeaponScript::Activate();
    Launch();
}

void DFAScript::Launch() {
    const bool ai = IsAI();
    const VehicleScript* reference = ai ? Vehicles::currentVehicle.Get() : vehicleScript.Get();
    const std::vector<int>& offsets = specialData.wayPointOffset;
    // The waypoint route needs both offsets and a track that has waypoints. An AI takes it
    // whenever the player's vehicle meets that; a player takes it only outside the menu and when
    // not in first position. In the remaining cases the drop is measured from the weapon's own
    // vehicle.
    const bool fromWaypoints =
        reference && offsets.size() >= 2 && !reference->race.waypoints.empty() &&
        (ai || (Challenges::currentChallengeData.challengeType != Challenges::Types::Menu &&
                reference->race.position != 1));
    Vector3 start;
    Vector3 aim;
    if (fromWaypoints) {
        const auto& waypoints = reference->race.waypoints;
        const int count = static_cast<int>(waypoints.size());
        const int current = reference->race.waypoint;
        // Offsets count from the reference vehicle's current waypoint and wrap past the end of the
        // lap: with 20 waypoints, 18 as the current one and an offset of 3, index 21 becomes 1.
        start = waypoints[Wrap(current + offsets[0], count)].position + Vector3::up * dropHeight;
        aim = waypoints[Wrap(current + offsets[1], count)].position;
    } else {
        const SceneObject& own = Sender();
        // The start lies 70 units ahead and 150 up, the aim 120 ahead, so on level ground the
        // missile covers 50 units forward while it falls 150.
        start = own.Position() + own.Forward() * dropAhead + Vector3::up * dropHeight;
        aim = own.Position() + own.Forward() * aimAhead;
    }
    const HitData hit = HitAt(aim);
    dfaMissileScript = LaunchAs<DFAMissileScript>("DFA", start, (aim - start).Normalized(), hit, Sender());
    if (dfaMissileScript) {
        if (ai) {
            dfaMissileScript->InitializeAI(*vehicleScript, *this);
        } else {
            dfaMissileScript->InitializeUser(*vehicleScript, *this);
        }
    }
    Audio::PlaySFX("Weapons/DFALaunch");
}

void DFAScript::Deactivate() {
    SpecialWeaponScript::Deactivate();
    // A missile that has already ended is back in its pool, seen again.
    if (!IsAI() && dfaMissileScript && !dfaMissileScript->destroyed)
        dfaMissileScript->SetMissileVisibility(true);
}

void RedeemerScript::InitializeSpecific() {
    SpecialWeaponScript::InitializeSpecific();
    redeemerMissile = Utils::FindChildSimple(Object(), "RedeemerMissile");
}

void RedeemerScript::UpdateActive() {
    CountDownDuration();
}

void RedeemerScript::UpdateCoolDown() {
    SpecialWeaponScript::UpdateCoolDown();
    // Tested after the base class has run, so a cool-down that ends in that call shows the model
    // again in the same frame.
    if (!coolDownActive && redeemerMissile) redeemerMissile->SetActive(true);
}

void RedeemerScript::Activate() {
    SpecialWeaponScript::Activate();
    if (redeemerMissile) redeemerMissile->SetActive(false);
    Launch();
}

void RedeemerScript::Launch() {
    if (!IsAI()) {
        // Activate has hidden the model by now, but its transform still gives the launch pose.
        // Without a model the weapon's own object stands in for it.
        const SceneObject& from = redeemerMissile ? *redeemerMissile : Object();
        redeemerMissileScript =
            LaunchAs<RedeemerMissileScript>("Redeemer", from.Position(), from.Forward(), HitAt({}), Sender());
        if (redeemerMissileScript) redeemerMissileScript->InitializeUser(*vehicleScript, *this);
    }
    Audio::PlaySFX("Weapons/RedeemerLaunch");
}

void MobileRedeemerScript::InitializeSpecific() {
    SpecialWeaponScript::InitializeSpecific();
    SceneObject& vehicle = vehicleScript->Object();
    scudCarrier = Utils::FindChild(vehicle, "ScudCarrier");
    scudMissile = Utils::FindChild(vehicle, "ScudMissile");
    if (!scudCarrier || !scudMissile) {
        Log::Error("[MobileRedeemerScript] {} lacks its rail", vehicleScript->data.vehicle);
        return;
    }
    // The launch slides the model along the rail, so its rest pose is kept here for Launch to
    // restore.
    sourcePosition = scudMissile->LocalPosition();
    sourceRotation = scudMissile->LocalRotation();
}

void MobileRedeemerScript::Activate() {
    StartActivity();
    const bool standingStill = Challenges::currentChallengeData.challengeType == Challenges::Types::Menu ||
                               Challenges::currentChallengeData.challengeType == Challenges::Types::Credits;
    if (!IsAI()) {
        HandOverCar();
    } else if (!standingStill && vehicleScript) {
        vehicleScript->AddController(Vehicles::Controller::AI);
    }
    // The previous run leaves these at their end values; unless they are cleared, the lift would
    // count as finished in its first frame.
    liftElapsed = launchElapsed = upwardsElapsed = 0.0f;
    speed = 0.0f;
    state = States::Lift;
}

void MobileRedeemerScript::TiltRail(float anAngle) {
    if (scudCarrier) scudCarrier->SetLocalEulerAngles(scudCarrier->LocalEulerAngles().WithX(anAngle));
}

// Moves through lift, delay, slide and reset, at most one state change a frame. The duration is
// counted down only in Reset, so the time spent on the rail does not use it up. Without a missile
// model there is nothing to slide, and the special merely runs out its duration.
void MobileRedeemerScript::UpdateActive() {
    if (!scudMissile) {
        CountDownDuration();
        return;
    }
    switch (state) {
        case States::Lift: {
            // Capping the time at the full length makes the quotient exactly 1 at the end, which
            // the equality test below relies on. Halfway, at 1.5 seconds, the rail stands at -30
            // degrees.
            liftElapsed = std::min(liftElapsed + deltaTime, liftSeconds);
            const float lerp = liftElapsed / liftSeconds;
            TiltRail(liftAngle * Clamp01(lerp));
            if (lerp == 1.0f) {
                state = States::LaunchDelay;
                launchEffect = Loader::LoadSceneObject("Effects/Projectiles/ScudMissileLaunchEffect_Prefab");
                if (launchEffect) {
                    TransformExtensions::ResetToParent(launchEffect, scudMissile);
                    SceneObjectExtensions::SetEmissionInChildren(launchEffect, true);
                    // The particle systems are found by their place among the effect's children,
                    // so reordering the prefab would shrink the wrong ones or none.
                    const Handle<SceneObject> smokeObject = launchEffect->Child(1);
                    const Handle<SceneObject> sparksObject = launchEffect->Child(2);
                    smoke = smokeObject ? smokeObject->Get<ParticleSystem>() : nullptr;
                    sparks = sparksObject ? sparksObject->Get<ParticleSystem>() : nullptr;
                }
            }
            break;
        }
        case States::LaunchDelay:
            launchElapsed = std::min(launchElapsed + deltaTime, launchDelaySeconds);
            if (launchElapsed / launchDelaySeconds == 1.0f) state = States::Launch;
            break;
        case States::Launch:
            // The gain is per frame: 36 frames give 59.4, and the 37th would give 61.05 but is
            // capped at 60. The cap lets the equality test below fire the launch.
            speed = std::min(speed + railSpeedStep, railTopSpeed);
            scudMissile->MoveBy({0.0f, 0.0f, deltaTime * speed});
            UpdateLaunchEffect();
            if (speed == railTopSpeed) Launch();
            break;
        case States::Reset: CountDownDuration(); break;
        case States::Idle:
        case States::Upwards: break;
    }
}

void MobileRedeemerScript::UpdateCoolDown() {
    liftElapsed = std::min(liftElapsed + deltaTime, liftSeconds);
    TiltRail(liftAngle + 60.0f * Clamp01(liftElapsed / liftSeconds));
    SpecialWeaponScript::UpdateCoolDown();
    if (!coolDownActive && scudMissile) scudMissile->SetActive(true);
}

void MobileRedeemerScript::UpdateLaunchEffect() {
    for (const Handle<ParticleSystem>& system : {smoke, sparks}) {
        if (!system) continue;
        // Both shrink by a tenth each frame, to about 35 percent after ten frames and 2 percent
        // after the 37 frames of the slide.
        system->shape.radius *= 0.9f;
        system->shape.angle *= 0.9f;
    }
}

// Swaps the model on the rail for a real missile. The model's pose must be read before it is put
// back below, or the missile would start from the rest position instead of the rail's end.
void MobileRedeemerScript::Launch() {
    redeemerMissileScript = LaunchAs<RedeemerMissileScript>("MobileRedeemer", scudMissile->Position(),
                                                            scudMissile->Forward(), HitAt({}), Sender());
    if (redeemerMissileScript) {
        if (launchEffect) {
            launchEffect->SetParent(&redeemerMissileScript->Object());
            redeemerMissileScript->riders.push_back(launchEffect);
            // The missile's riders now hold the effect. Clearing the handle keeps Deactivate from
            // destroying it in mid-flight; if no missile came, the handle stays and Deactivate
            // removes the effect.
            launchEffect = nullptr;
        }
        if (IsAI()) {
            redeemerMissileScript->InitializeAI(*vehicleScript, *this);
        } else {
            ShowWeaponHud();
            redeemerMissileScript->InitializeUser(*vehicleScript, *this);
            liftElapsed = 0.0f;
        }
    }
    // Set even when no missile came, so that the duration still runs out and the slide is not
    // repeated.
    state = States::Reset;
    scudMissile->SetActive(false);
    scudMissile->SetLocalPosition(sourcePosition);
    scudMissile->SetLocalRotation(sourceRotation);
    Audio::PlaySFX("Weapons/RedeemerLaunch");
}

void MobileRedeemerScript::Deactivate() {
    // A launch that is cut short leaves no smoke behind on the rail.
    if (launchEffect) launchEffect->Destroy();
    launchEffect = nullptr;
    SpecialWeaponScript::Deactivate();
}

void RearStrikerScript::InitializeSpecific() {
    SpecialWeaponScript::InitializeSpecific();
    if (!fireDummy) return;
    weaponSFX = Audio::GetSFX3D("Weapons/StrikerLauncher", fireDummy, 100.0f);
    // The list's first entry must be the same sound as weaponSFX, so both are replaced together.
    if (!weaponSFXs.empty()) weaponSFXs.front() = weaponSFX;
}

void RearStrikerScript::Activate() {
    StartActivity();
}

void RearStrikerScript::Deactivate() {
    StartCoolDown();
}

void RearStrikerScript::UpdateActive() {
    CountDownDuration();
    data.rof -= deltaTime;
    // Without a fire point the timer stays at or below zero, so a shot is due as soon as there is
    // one.
    if (data.rof > 0.0f || !HasFirePoint()) return;
    FireStriker();
    data.rof = data.sourceRof;
}

void RearStrikerScript::FireStriker() {
    SceneObject& point = *fireDummy;
    // Sideways offset and tilt are set afresh rather than added to the last ones, so the point
    // never wanders off. The offset stays within half a unit either way.
    point.SetLocalPosition(point.LocalPosition().WithX(Random::InsideUnitSphere().x * 0.5f));
    point.SetLocalEulerAngles(point.LocalEulerAngles().WithX(static_cast<float>(Random::Int(-10, 9))));
    const Handle<ProjectileScript> projectile = LaunchProjectile(point, point.Forward());
    // A projectile of another kind still flies, but does not get the turning speed.
    strikerScript = projectile.As<StrikerScript>();
    if (strikerScript) {
        strikerScript->rotateSpeed = 300.0f;
    } else if (projectile) {
        Log::Error("[RearStrikerScript] {} is no striker.", data.projectile);
    }
    PlaySound();
    ShowFlash();
}
