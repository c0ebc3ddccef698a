/*
 * Flies two kinds of missile that a player or the computer steers while the special weapon is
 * active. After the launch, InitializeUser or InitializeAI adds the matching controller and sets
 * the limits, and it needs data already filled. Each Step then looks ahead from the old position,
 * strikes or moves, and reads the controls last, so input takes effect in the next frame. The
 * first kind keeps its direction and strafes; the second turns and flies along its nose. Control
 * goes back through DeactivateWeapon, after which the missile flies on.
 */
#include "combat/specials/GuidedMissiles.h"

#include "combat/specials/MissileControllers.h"
#include "combat/specials/SpecialWeaponScript.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/Audio.h"
#include "foundation/Extensions.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/Cameras.h"

namespace {

constexpr float lookAheadLength = 500.0f;
constexpr float strafeStep = 3.0f;   // units a second added each frame of input
constexpr float strafeDecay = 0.8f;  // of the strafe kept each frame without
constexpr float rayMargin = 0.1f;

int PlayerIdOf(const VehicleScript& aVehicleScript) {
    // A vehicle without a controller counts as player 0.
    return aVehicleScript.controller ? aVehicleScript.controller->playerID : 0;
}

}  // namespace

void GuidedMissileScript::InitializeSpecific() {
    LoopTrail();
}

void GuidedMissileScript::SetMissileVisibility(bool aState) {
    for (const Handle<MeshRenderer>& renderer :
         Object().GetAllInChildren<MeshRenderer>(SceneObject::Search::IncludeInactive)) {
        // Inactive children are included, so a part that is switched on later has the same state.
        renderer->SetEnabled(aState);
    }
}

void GuidedMissileScript::DestroyProjectile(bool aDisperseEffect) {
    // The camera must not be left on a missile that is gone.
    if (specialWeaponScript && specialWeaponScript->active) specialWeaponScript->Deactivate();
    // The holder goes after the weapon is deactivated, since the camera was set up on it. Clearing
    // the handle and the riders makes a second call find nothing to destroy.
    if (holder) holder->Destroy();
    holder = nullptr;
    for (const Handle<SceneObject>& rider : riders) {
        if (rider) rider->Destroy();
    }
    riders.clear();
    if (loop1) loop1->Stop();
    if (loop2) loop2->Stop();
    // The object returns to the pool, and a player's DFA missile was hidden; without this its next
    // user would get an invisible one.
    SetMissileVisibility(true);
    ProjectileScript::DestroyProjectile(aDisperseEffect);
}

float GuidedMissileScript::LookAhead(Vector3 aDirection) {
    rayCastHit = Physics::RayCast(Ray(Object().Position(), aDirection), lookAheadLength, layerMask);
    hitResult = static_cast<bool>(rayCastHit);
    // Nothing within reach reads as 0, the same as touching, so a caller that must tell them apart
    // has to check hitResult.
    const float distance = hitResult ? rayCastHit.distance : 0.0f;
    if (specialWeaponScript) specialWeaponScript->specialData.distance = distance;
    return distance;
}

void GuidedMissileScript::DeactivateWeapon() {
    if (specialWeaponScript && specialWeaponScript->active) specialWeaponScript->Deactivate();
}

void GuidedMissileScript::MakeHolder(const std::string& aName) {
    holder = SceneObject::Create(aName, &Object());
    TransformExtensions::ResetToParent(holder, Object());
    // The rest position, from which Jitter measures.
    sourcePosition = holder->LocalPosition();
}

void GuidedMissileScript::Jitter(float anAmount) {
    // Each shake starts from the rest position and replaces the last one, so the holder never
    // drifts away.
    if (holder) holder->SetLocalPosition(sourcePosition + Random::InsideUnitSphere() * anAmount);
}

Handle<AudioSource> GuidedMissileScript::Loop(const char* aClip) {
    return Audio::PlaySFX3D(aClip, Object(), 1.0f, -1, 0.0f, 100.0f);
}

void DFAMissileScript::InitializeUser(VehicleScript& aVehicleScript,
                                      SpecialWeaponScript& aSpecialWeaponScript) {
    vehicleScript = aVehicleScript;
    specialWeaponScript = aSpecialWeaponScript;
    userController = Object().Add<DFAUserController>();
    userController->Initialize(PlayerIdOf(aVehicleScript));
    isAI = false;
    MakeHolder("DFAHolder" + aVehicleScript.data.name);
    Cameras::UpdateSettings("DFAMissile", holder);
    // Sideways and vertical strafing can at most reach the flight speed.
    speedLimit = data.speed;
    horSpeed = verSpeed = 0.0f;
    loop1 = Loop("Weapons/DFALoop1");
    loop2 = Loop("Weapons/DFALoop2");
    boost = Audio::GetSFX3D("Pickups/PickUpNitro", Object(), 30.0f);
    SetMissileVisibility(false);
}

void DFAMissileScript::InitializeAI(VehicleScript& aVehicleScript,
                                    SpecialWeaponScript& aSpecialWeaponScript) {
    vehicleScript = aVehicleScript;
    specialWeaponScript = aSpecialWeaponScript;
    // The computer's missile gets no holder, camera or loops, and it stays visible.
    aiController = Object().Add<DFAAIController>();
    speedLimit = data.speed;
    horSpeed = verSpeed = 0.0f;
    isAI = true;
}

void DFAMissileScript::Step() {
    const Vector3 direction = data.direction.Normalized();
    // The boost chosen in the last frame's update lengthens both this step and the reach of the
    // strike test.
    const float travel = data.speed * speedMultiplier * deltaTime;
    const float distance = LookAhead(direction);
    // The ray is far longer than a step, so a hit counts only if this frame's travel plus a small
    // margin gets there. The sender is passed through.
    if (hitResult && distance <= travel + rayMargin && rayCastHit.object.Get() != data.sender.Get()) {
        hitObject = rayCastHit.object;
        Object().SetPosition(rayCastHit.point);
        DoDamage(rayCastHit.point, hitObject);
        return;
    }
    MoveBy(direction * travel);
    // The strafe comes on top of the forward travel, along the missile's own axes, and leaves
    // data.direction as it was.
    MoveBy(Object().Right() * horSpeed * deltaTime);
    MoveBy(Object().Up() * verSpeed * deltaTime);
    // Twenty frames from the strike the player gets the car back; so too when nothing lies ahead.
    if (distance <= travel * 20.0f) DeactivateWeapon();
    StartTrail();
    data.position = Object().Position();
    UpdateLifeValues();
    if (isAI) {
        UpdateAI();
    } else {
        UpdateUser();
    }
    // Comes last because the end of the life can destroy the projectile, and nothing may use it
    // after that.
    CountDownLife();
}

void DFAMissileScript::UpdateUser() {
    if (!userController) return;
    const bool steering =
        vehicleScript && !vehicleScript->Destroyed() && specialWeaponScript && specialWeaponScript->active;
    userController->SetEnabled(steering);
    if (!steering) {
        // Only the strafe stops. The speed multiplier keeps its last value, so a missile that was
        // boosted stays fast.
        horSpeed = verSpeed = 0.0f;
        return;
    }
    const bool wantsBoost = userController->boost;
    speedMultiplier = wantsBoost ? 2.0f : 1.0f;
    // Acts only when the wish changes; otherwise the sound would start anew each frame while boost
    // is held.
    if (boost && wantsBoost != boosting) {
        if (wantsBoost) {
            boost->Play();
        } else {
            boost->Stop();
        }
    }
    boosting = wantsBoost;
    // With a limit of 50 and full input the strafe grows 3, 6, 9 and reaches the limit in the 17th
    // frame. Once released it falls to 40, then 32. Both go by frames, not by time.
    horSpeed = userController->horAxisAsBool
                   ? Clamp(horSpeed + userController->horAxis * strafeStep, -speedLimit, speedLimit)
                   : horSpeed * strafeDecay;
    verSpeed = userController->verAxisAsBool
                   ? Clamp(verSpeed + userController->verAxis * strafeStep, -speedLimit, speedLimit)
                   : verSpeed * strafeDecay;
    // The shake reaches 0.45 in normal flight and 0.9 under boost.
    Jitter(speedMultiplier * 0.45f);
    if (userController->cancel) DeactivateWeapon();
}

void DFAMissileScript::UpdateAI() {
    speedMultiplier = aiController && aiController->boost ? 2.0f : 1.0f;
    horSpeed = verSpeed = 0.0f;
}

void DFAMissileScript::Explode() {
    CreateExplosion(rayCastHit.normal);
}

void RedeemerMissileScript::InitializeUser(VehicleScript& aVehicleScript,
                                           SpecialWeaponScript& aSpecialWeaponScript) {
    vehicleScript = aVehicleScript;
    specialWeaponScript = aSpecialWeaponScript;
    userController = Object().Add<RedeemerUserController>();
    userController->Initialize(PlayerIdOf(aVehicleScript));
    isAI = false;
    MakeHolder("RedeemerHolder" + aVehicleScript.data.name);
    Cameras::UpdateSettings("RedeemerMissile", holder);
    // The axis scales this limit, so a rotateSpeed.x of 10 at half input turns at 25 a second.
    horLimit = aSpecialWeaponScript.specialData.rotateSpeed.x * 5.0f;
    verLimit = aSpecialWeaponScript.specialData.rotateSpeed.y * 5.0f;
    loop1 = Loop("Weapons/RedeemerLoop1");
    loop2 = Loop("Weapons/RedeemerLoop2");
}

void RedeemerMissileScript::InitializeAI(VehicleScript& aVehicleScript,
                                         SpecialWeaponScript& aSpecialWeaponScript) {
    vehicleScript = aVehicleScript;
    specialWeaponScript = aSpecialWeaponScript;
    aiController = Object().Add<RedeemerAIController>();
    horLimit = aSpecialWeaponScript.specialData.rotateSpeed.x * 15.0f;
    verLimit = aSpecialWeaponScript.specialData.rotateSpeed.y * 15.0f;
    isAI = true;
}

void RedeemerMissileScript::Step() {
    // The nose gives the path, so the turns made below bend the next frame's flight.
    const Vector3 forward = Object().Forward();
    const float travel = data.speed * deltaTime;
    LookAhead(forward);
    if (hitResult && rayCastHit.distance <= travel + rayMargin) {
        hitObject = rayCastHit.object;
        if (rayCastHit.object.Get() != data.sender.Get()) {
            Object().SetPosition(rayCastHit.point);
            // Control is handed back before the damage, which can end the missile.
            DeactivateWeapon();
            DoDamage(rayCastHit.point, hitObject);
            return;
        }
    }
    MoveBy(forward * travel);
    const Vector3 position = Object().Position();
    Object().TurnAround(position, Object().Up(), deltaTime * horRotation);
    // Right is read after the turn about Up, so the pitch follows the new heading. The minus makes
    // a positive input raise the nose.
    Object().TurnAround(position, Object().Right(), -deltaTime * verRotation);
    StartTrail();
    data.position = Object().Position();
    UpdateLifeValues();
    // Within ten frames of what lies ahead, steering ends for the player and the computer alike.
    // Unlike the other missile, this one stays under control when the ray meets nothing.
    if (hitResult && rayCastHit.distance <= travel * 10.0f) {
        if (userController) userController->SetEnabled(false);
        DeactivateWeapon();
    } else if (isAI) {
        UpdateAI();
    } else {
        UpdateUser();
        // The player may have set it off in UpdateUser, and a destroyed projectile must not count
        // its life down.
        if (destroyed) return;
    }
    CountDownLife();
}

void RedeemerMissileScript::UpdateAI() {
    // The share of the turn made each frame grows up to a fifth, so the missile flies nearly
    // straight at first and then homes ever harder. Counted from 0 it goes 0.0011, then 0.0023,
    // and reaches the cap after about thirty frames.
    interpolationSpeed = std::min((interpolationSpeed + 0.001f) * 1.1f, 0.2f);
    // The aim is the current vehicle, whatever target the record names.
    const VehicleScript* target = Vehicles::currentVehicle;
    if (!target) return;
    const Quaternion aim = Quaternion::Look(target->Object().Position() - Object().Position());
    Object().SetRotation(Lerp(Object().Rotation(), aim, interpolationSpeed));
}

void RedeemerMissileScript::UpdateUser() {
    if (!userController) return;
    if (userController->IsEnabled()) {
        // The turn follows the axis directly and stops on release, with no build-up or decay as in
        // the strafe.
        horRotation = userController->horAxisAsBool
                          ? Clamp(horLimit * userController->horAxis, -horLimit, horLimit)
                          : 0.0f;
        verRotation = userController->verAxisAsBool
                          ? Clamp(verLimit * userController->verAxis, -verLimit, verLimit)
                          : 0.0f;
        Jitter(0.15f);
    } else {
        horRotation = verRotation = 0.0f;
    }
    if (userController->explode) {
        DeactivateWeapon();
        // Set off in mid-air, it has no target to take direct damage.
        DoDamage(Object().Position(), nullptr);
        return;
    }
    if (userController->cancel && specialWeaponScript && specialWeaponScript->active) {
        DeactivateWeapon();
        // Cancelled, it flies on unsteered until it strikes or its life ends.
        userController->SetEnabled(false);
    }
}

void RedeemerMissileScript::Explode() {
    CreateExplosion(rayCastHit.normal);
}
