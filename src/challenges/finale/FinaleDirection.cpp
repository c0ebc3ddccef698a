// The finale's direction between its fights: the camera-shot sequences and the world events that their shots
// set off, the sinking world, the jets, the nuke and the developers' keys that jump between states.

#include "challenges/Challenges.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/finale/CrawlerScript.h"
#include "challenges/finale/FinaleProps.h"
#include "combat/damage/DamageData.h"
#include "combat/effects/Explosions.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Audio.h"
#include "foundation/TimeLord.h"
#include "foundation/kInput.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/Cameras.h"

namespace {

using States = Challenge37Script::States;

// A scene without the named point gets neither blast, sound nor shake.
void Blast(const char* aPoint) {
    const Handle<SceneObject> point = Scene::Find(aPoint);
    if (!point) return;
    Explosions::Create("DFAMissile", point->Position(), Vector3::up, 0.0f);
    Audio::PlaySFX("General/ExplosionLarge");
    FinaleCamera::Shake(1.0f, 1.0f);
}

}  // namespace

void Challenge37Script::PlayCameraAnimation(const std::string& anAnimationName, States anEndState) {
    Log::Info("PlayCameraAnimation called. AnimationName: {} and endState: {}", anAnimationName,
              EnumName(anEndState));
    // Both are stored before the camera starts, because StopCameraAnimation reads them once the
    // last shot is over or the sequence is skipped.
    endAnimationState = anEndState;
    currentCameraAnimationName = anAnimationName;
    if (!camera.Play(anAnimationName, *set.crawler)) return;
    animationPlaying = true;
}

// The current state is also the end state, so SetState is called with it again when the sequence
// ends.
void Challenge37Script::PlayCameraAnimation(const std::string& anAnimationName) {
    PlayCameraAnimation(anAnimationName, state);
}

void Challenge37Script::StopCameraAnimation() {
    Log::Info("StopCameraAnimation called. AnimationName: {}", currentCameraAnimationName);
    // The flag and the camera are cleared before the state changes. In the other order, a sequence
    // started on entering the new state would be stopped at once.
    animationPlaying = false;
    camera.Stop();
    // PreCredits as the end state means that the sequence ends without a change of state.
    if (endAnimationState != States::PreCredits) SetState(endAnimationState);
}

void Challenge37Script::UpdateCameraAnimation() {
    const FinaleCamera::Step step = camera.Advance();
    // Returns at once, because the queue is empty here and CurrentShot would read a shot that does
    // not exist.
    if (step == FinaleCamera::Step::Over) {
        StopCameraAnimation();
        return;
    }
    // The first shot starts inside Play and never comes back as NewShot, so OnShotBegins hears of
    // the second shot onwards. An event tied to a sequence's opening shot would not fire from
    // here.
    if (step == FinaleCamera::Step::NewShot) {
        shotName = camera.CurrentShot().gameObject->Name();
        if (shotName != oldShotName) OnShotBegins(shotName);
        oldShotName = shotName;
    }
    // Runs every frame of this shot rather than once, since FilmJump has to keep placing the
    // camera and switches views partway through.
    if (state == States::Crash && camera.CurrentShot().gameObject &&
        camera.CurrentShot().gameObject->Name() == "JumpTheShark2_Camera")
        camera.FilmJump();
}

// Events hang on the exact names of the points in the animation prefab; a renamed point still
// films, but its event no longer happens. The launch shows the order: shot 4 starts the world
// sinking, and shot 5 hides it once the 3 s of shot 4 are over.
void Challenge37Script::OnShotBegins(std::string_view aShotName) {
    if (aShotName == "LaunchTop4_Camera") {
        SetWorldMover(true);
    } else if (aShotName == "LaunchTop5_Camera") {
        SetWorldActive(false);
    } else if (aShotName == "BossTurretDestroy2_Camera") {
        TimeLord::ResetTime();
        Cameras::UpdateSetting("fov", 35.0f);
        set.crawlerScript->SetState(CrawlerScript::States::ExplodeBoosters);
    } else if (aShotName == "BossTurretIntro2_Camera") {
        Audio::PlaySFX("Challenge37/RobotTurretLauncherRotate");
    }
}

void Challenge37Script::ResetCameraOnVehicle() const {
    FinaleCamera::FollowCar();
}

// Open lowers and tilts the world away from its starting pose, and Close brings it back.
void Challenge37Script::SetWorldMover(bool aState) const {
    if (set.worldMover)
        set.worldMover->SetState(aState ? WorldMoverScript::States::Open : WorldMoverScript::States::Close);
}

// The number is cast without a range check, so the caller must pass the value of a
// WorldMoverScript state.
void Challenge37Script::SetWorldMoverState(int aState) const {
    if (set.worldMover) set.worldMover->SetState(static_cast<WorldMoverScript::States>(aState));
}

void Challenge37Script::SetWorldMoverReset() const {
    set.trackRoot->SetActive(true);
    // Switched off before the pose is cleared, so that a sinking still under way does not write
    // its own pose over it.
    if (set.worldMover) set.worldMover->SetEnabled(false);
    set.trackRoot->SetLocalPosition({});
    set.trackRoot->SetLocalRotation(Quaternion::identity);
}

void Challenge37Script::SetWorldActive(bool aState) const {
    set.trackRoot->SetActive(aState);
}

void Challenge37Script::ResetTiles() const {
    set.tiles->SetLocalPosition({});
}

void Challenge37Script::DelayJetEngines() const {
    if (Audio::audio)
        Audio::PlaySFX3D("Challenge37/BossJetEnginesStart", Audio::audio, 1.0f, 0, 0.0f, 100.0f);
}

void Challenge37Script::AdditionalExplosion1() const {
    Blast("AdditionalExplosion1");
}

void Challenge37Script::AdditionalExplosion2() const {
    Blast("AdditionalExplosion2");
}

void Challenge37Script::BlastAtJump() const {
    Blast("JumpTheSharkReset_Dummy");
}

// Waits for the crawler to reach PostNuke, pauses, and then fades into the credits. If the crawler
// is gone, the wait ends as well, so the credits still come.
Routine Challenge37Script::NukeSequence() {
    while (set.crawlerScript && set.crawlerScript->state != CrawlerScript::States::PostNuke)
        co_await NextFrame();
    co_await Seconds(nukeWaitSeconds);
    Interface::Fade("NukeIn", [] {
        // The callback runs later and captures nothing; it asks for the instance again because the
        // challenge may have ended by then.
        if (instance) instance->SetState(States::Credits);
    });
}

// Works in the two fights named here and does nothing in other states. Drones take ordinary damage
// of 1000, while the turrets are destroyed directly.
void Challenge37Script::CheatDamage() const {
    if (state == States::DestroyDrones) {
        DamageData damage;
        damage.damage = 1000.0f;
        for (const Handle<VehicleScript>& drone : Vehicles::aiVehicles)
            if (drone) drone->Damage(damage);
    } else if (state == States::DestroyBrelkOverlord) {
        for (const Handle<SceneObject>& turret : set.smallTurretsTop)
            FinaleSet::DestroySmallTurret(turret.Get());
    }
}

void Challenge37Script::UpdateCheatKeys() {
    // Comes before the jump keys, so if both are released in one frame, the jump's state is set
    // after the sequence's end state.
    if (animationPlaying && kInput::UISkipButtonUp) StopCameraAnimation();
    static constexpr std::pair<Key, States> jumps[] = {{Key::Digit1, States::PreCredits},
                                                       {Key::Digit2, States::TrackIntro},
                                                       {Key::Digit3, States::DestroyGenerator},
                                                       {Key::Digit4, States::Transition1},
                                                       {Key::Digit5, States::DestroyDrones},
                                                       {Key::Digit6, States::Transition2},
                                                       {Key::Digit7, States::Launch},
                                                       {Key::Digit8, States::PostLaunch},
                                                       {Key::Digit9, States::BrelkOverlordIntro},
                                                       {Key::Digit0, States::DestroyBrelkOverlord},
                                                       {Key::Keypad0, States::BrelkOverlordOuttro},
                                                       {Key::Keypad1, States::Jump},
                                                       {Key::Keypad2, States::Crash},
                                                       {Key::Keypad3, States::Credits},
                                                       {Key::Keypad4, States::Results}};
    // The first released key in the table wins, and the return also skips the K and J keys for
    // that frame.
    for (const auto& [key, target] : jumps) {
        if (Input::Released(key)) {
            SetState(target);
            return;
        }
    }
    if (Input::Released(Key::K)) CheatDamage();
    // The forced defeat is limited to the generator and overlord fights.
    if (Input::Released(Key::J) &&
        (state == States::DestroyGenerator || state == States::DestroyBrelkOverlord))
        Challenges::CheatEndChallengeDefeat();
}
