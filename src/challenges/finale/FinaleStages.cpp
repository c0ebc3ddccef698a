// What each of the finale's states sets up when it is entered: where the car goes and where it comes back
// after a crash, what the crawler and the world do, which fight starts, which shots play and which page
// opens.

#include "challenges/Challenges.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/finale/CrawlerScript.h"
#include "challenges/finale/FinaleProps.h"
#include "challenges/tracks/Tracks.h"
#include "combat/effects/TextureScrollingScript.h"
#include "engine/base/Log.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "foundation/TimeLord.h"
#include "foundation/Utils.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

using CrawlerStates = CrawlerScript::States;

// An impulse of mass times speed changes the velocity by aSpeed whatever the car weighs: for a
// mass of 1500 and a speed of 125 it is 187500, which adds 125 along the car's forward axis. The
// change comes on top of the speed the car already has.
void Push(VehicleScript& aCar, float aSpeed) {
    if (aCar.rigidBody)
        aCar.rigidBody->AddForce(aCar.Object().Forward() * (aCar.rigidBody->Mass() * aSpeed),
                                 ForceMode::Impulse);
}

void ShowTopChild(const FinaleSet& aSet, const char* aName, bool aState) {
    if (const Handle<SceneObject> child = aSet.crawlerTop->Find(aName)) child->SetActive(aState);
}

// A slow-motion change that begins after a delay of game time.
void SlowMotionAfter(Behaviour& anOwner, const char* aName, float aDelay, float aScale,
                     TimeLord::EaseTypes anEase) {
    // The scale and the easing are captured by value, because the parameters are gone by the time
    // the call runs.
    anOwner.CallAfter(aDelay, aName, [aScale, anEase] { TimeLord::Manipulate(aScale, 0.2f, anEase); });
}

}  // namespace

// Acts on the state as it stands, so the state has to be stored before this runs. A set-up may
// itself call SetState, as SetUpTrackIntro does when the intro is skipped.
void Challenge37Script::RunSetUp() {
    switch (state) {
        case States::PreCredits: SetUpPreCredits(); break;
        case States::TrackIntro: SetUpTrackIntro(); break;
        case States::DestroyGenerator: SetUpDestroyGenerator(); break;
        case States::Transition1: SetUpTransition1(); break;
        case States::DronesIntro: SetUpDronesIntro(); break;
        case States::DestroyDrones: SetUpDestroyDrones(); break;
        case States::Transition2: SetUpTransition2(); break;
        case States::Launch: SetUpLaunch(); break;
        case States::PostLaunch: SetUpPostLaunch(); break;
        case States::BrelkOverlordIntro: SetUpBrelkOverlordIntro(); break;
        case States::DestroyBrelkOverlord: SetUpDestroyBrelkOverlord(); break;
        case States::BrelkOverlordOuttro: SetUpBrelkOverlordOuttro(); break;
        case States::Jump: SetUpJump(); break;
        case States::Crash: SetUpCrash(); break;
        case States::Nuke: SetUpNuke(); break;
        case States::Credits: SetUpCredits(); break;
        case States::Results: SetUpResults(); break;
    }
}

// Refills the clock and the health bar for the next fight. bossHealth starts at a full 1, while
// the real totals are gathered by the callers in generatorsHealth, dronesHealth and
// bossTurretHealth. bossActive then stays set through the later set-ups until SetUpCrash clears
// it.
void Challenge37Script::StartFight(std::string_view aName) {
    bossName = std::string(aName);
    bossTimer = fightSeconds;
    bossHealth = 1.0f;
    bossActive = true;
    Interface::ShowGamePanel();
    Interface::ShowGameModePanel();
}

// Input and freezing go together here. A stage that needs a car which moves but ignores the
// player, such as SetUpCrash, has to set the two separately.
void Challenge37Script::SetDriving(bool aState) const {
    if (!Vehicles::currentVehicle) return;
    Vehicles::currentVehicle->allowInput = aState;
    Vehicles::currentVehicle->FreezeVehicle(!aState);
}

void Challenge37Script::SetUpPreCredits() {
    if (const Handle<VehicleScript>& car = Vehicles::currentVehicle) {
        car->FreezeVehicle(false);
        if (car->controller) car->controller->autoDrive = true;
    }
    Vehicles::EnableRace(false);
    resetDummyName = "StartPosCredits";
    // 2400 units back is four street tiles of 600; SetUpDestroyGenerator later puts the crawler
    // one tile back.
    set.crawler->SetLocalPosition({0.0f, 0.0f, -2400.0f});
    Interface::ShowPreCredits();
}

// The autopilot from the credits goes off before the check below, so that it is off on the skipped
// path too.
void Challenge37Script::SetUpTrackIntro() {
    if (const Handle<VehicleScript>& car = Vehicles::currentVehicle)
        if (car->controller) car->controller->autoDrive = false;
    resetDummyName = "StartPosCredits";
    if (!Game::helpers.showTrackIntro) {
        Log::Info("[Challenge37Script] SetUpTrackIntro() Game.helpers.showTrackIntro was  FALSE! Skipping.");
        SetState(States::DestroyGenerator);
        // SetState has already moved on to the generator fight, so going on would lay the intro's
        // shots and sound over it.
        return;
    }
    Tracks::SetupTrackIntro();
    // The intro's shots ride with the crawler.
    if (const Handle<SceneObject> shots = Scene::Find("Track13Animations_Prefab")) {
        shots->SetParent(set.crawler.Get(), SceneObject::Keep::LocalPose);
        // The kept local pose still holds the offset from the old parent; clearing it puts the
        // shots at the crawler's origin, while their local rotation stays.
        shots->SetLocalPosition({});
    }
    set.crawlerScript->SetState(CrawlerStates::Move);
    // Plays on through the following stages until SetUpLaunch stops it by the name BossTracks.
    if (Audio::audio) Audio::PlaySFX3D("Challenge37/BossTracks", Audio::audio, 1.0f, -1, 0.0f, 100.0f);
}

// Entered after the intro or straight past it, so it sets the crawler's motion and the autopilot
// itself instead of relying on SetUpTrackIntro.
void Challenge37Script::SetUpDestroyGenerator() {
    set.crawler->SetLocalPosition({0.0f, 0.0f, -600.0f});
    set.crawlerScript->SetState(CrawlerStates::Move);
    ResetCameraOnVehicle();
    SetVehicle("DestroyGeneratorsReset_Dummy");
    if (const Handle<VehicleScript>& car = Vehicles::currentVehicle)
        if (car->controller) car->controller->autoDrive = false;
    SetDriving(true);
    resetDummyName = "DestroyGeneratorsReset_Dummy";
    Challenges::StartChallenge();
    timerActive = true;
    FinaleSet::SetActiveSmallTurret(set.smallTurretBottom.Get(), true);
    FinaleSet::BuildSmallTurretTarget(set.smallTurretBottom.Get());
    StartFight("DESTROY GENERATORS");
    // The full health of both generators, taken while they are made targets. One without an entry
    // in the shared data counts as 0, so entries of 400 and none would give 400.
    generatorsHealth = FinaleSet::BuildDestructible(set.generators[0].Get()) +
                       FinaleSet::BuildDestructible(set.generators[1].Get());
}

void Challenge37Script::SetUpTransition1() {
    resetDummyName = "DestroyGeneratorsReset_Dummy";
    for (const char* flow : {"CrawlerGeneratorLeftEnergyFlow", "CrawlerGeneratorRightEnergyFlow"})
        if (const Handle<SceneObject> found = set.crawlerBottom->Find(flow)) found->SetActive(false);
    // Put to sleep before the hit, while its script can still be reached; the other way round, a
    // destroyed turret would just log a warning.
    FinaleSet::SetActiveSmallTurret(set.smallTurretBottom.Get(), false);
    FinaleSet::DestroySmallTurret(set.smallTurretBottom.Get());
    // The open hatch is what lets the car board: once its wheels are on the hatch or the crawler's
    // floor, HatchOpenScript sets the street scrolling.
    set.crawlerScript->SetHatchOpen(true);
    if (set.crawlerScript->arrowsStage1) set.crawlerScript->arrowsStage1->SetActive(true);
}

// From here the crawler rests at the origin and the street scrolls beneath it, which looks the
// same as driving but keeps the fight in one place.
void Challenge37Script::SetUpDronesIntro() {
    set.crawler->SetLocalPosition({});
    set.crawlerScript->SetState(CrawlerStates::Idle);
    tilesMove = true;
    SetVehicle("Stage2Start_Dummy");
    SetDriving(false);
    resetDummyName = "Stage2Reset_Dummy";
    Challenges::BuildDrones();
    // Cleared before the sum, so that entering the stage again does not add to the old total. The
    // drones must have been built by then: three with a maxHealth of 200 give 600.
    dronesHealth = 0.0f;
    for (const Handle<VehicleScript>& drone : Vehicles::aiVehicles)
        if (drone) dronesHealth += drone->data.maxHealth;
    // The second argument names the state that follows the shot.
    PlayCameraAnimation("Stage2Camera", States::DestroyDrones);
    FinaleSet::SetActiveSmallTurret(set.smallTurretBottom.Get(), false);
    FinaleSet::DestroySmallTurret(set.smallTurretBottom.Get());
    set.crawlerScript->SetDoorOpen(2, false);
}

// Sets the crawler, the scrolling and the car up again, so these do not depend on the intro. The
// drones and dronesHealth do: SetUpDronesIntro alone provides them here.
void Challenge37Script::SetUpDestroyDrones() {
    Log::Info("[Challenge37Script] SetUpDestroyDrones() NOW!");
    set.crawler->SetLocalPosition({});
    set.crawlerScript->SetState(CrawlerStates::Idle);
    tilesMove = true;
    // Stays off until SetUpNuke turns the dust on again.
    set.SetTileDust(false);
    SetVehicle("Stage2Start_Dummy");
    SetDriving(true);
    Vehicles::EnableRace(true);
    resetDummyName = "Stage2Reset_Dummy";
    Challenges::StartChallenge();
    StartFight("DESTROY DRONES");
}

// Leaves tilesMove as it is, so the street goes on scrolling while the player heads for the next
// door.
void Challenge37Script::SetUpTransition2() {
    set.crawlerScript->SetDoorOpen(3, true);
    if (set.crawlerScript->arrowsStage2) set.crawlerScript->arrowsStage2->SetActive(true);
    resetDummyName = "Stage2Reset_Dummy";
    Interface::ShowGamePanel();
}

void Challenge37Script::SetUpLaunch() {
    CrawlerScript& crawler = *set.crawlerScript;
    // Comes first, so that the state, door and booster calls below act on the reset crawler and
    // are not undone by it.
    crawler.Reset();
    tilesMove = false;
    crawler.SetState(CrawlerStates::Idle);
    if (crawler.arrowsStage2) crawler.arrowsStage2->SetActive(false);
    crawler.SetDoorOpen(4, false);
    Audio::StopSFX("BossTracks");
    if (crawler.trackScrolling) crawler.trackScrolling->SetEnabled(false);
    // The car is placed first and frozen after, so it waits at the dummy while the launch shot
    // plays.
    SetVehicle("Stage3Reset_Dummy");
    SetDriving(false);
    resetDummyName = "Stage3Reset_Dummy";
    Interface::SetBars(true);
    PlayCameraAnimation("LaunchTop", States::PostLaunch);
    CallAfter(2.0f, "DelayJetEngines", [this] { DelayJetEngines(); });
    // From here the bottom part belongs to the track root, so moving or hiding the crawler no
    // longer affects it; SetUpCredits has to hide it separately.
    crawler.SetActiveTopBoosters(true);
    // The top part flies off without it.
    set.crawlerBottom->SetParent(set.trackRoot.Get());
}

// Takes back what the launch shot needed: the bars go, the car is freed and the camera returns to
// it.
void Challenge37Script::SetUpPostLaunch() {
    Interface::SetBars(false);
    SetVehicle("Stage3Reset_Dummy");
    SetDriving(true);
    ResetCameraOnVehicle();
    resetDummyName = "Stage3Reset_Dummy";
    set.crawlerScript->SetState(CrawlerStates::Idle);
    ShowTopChild(set, "Clouds", true);
    if (set.crawlerScript->arrowsLaunch) set.crawlerScript->arrowsLaunch->SetActive(true);
    FinaleSet::SetActiveSmallTurret(set.smallTurretBottom.Get(), false);
    FinaleSet::DestroySmallTurret(set.smallTurretBottom.Get());
    Interface::ShowGamePanel();
}

void Challenge37Script::SetUpBrelkOverlordIntro() {
    SetVehicle("Stage3Start_Dummy");
    SetDriving(false);
    // The fight begins at Stage3Start_Dummy, but a crashed car comes back at Stage3Reset_Dummy.
    resetDummyName = "Stage3Reset_Dummy";
    set.crawlerScript->ResetArrows();
    PlayCameraAnimation("BossTurretIntro", States::DestroyBrelkOverlord);
    // The boss wakes during its intro, yet its core is made a target only in
    // SetUpDestroyBrelkOverlord, which does not activate the boss itself.
    FinaleSet::SetActiveBossTurret(set.bossTurret.Get(), true);
}

void Challenge37Script::SetUpDestroyBrelkOverlord() {
    Log::Info("[Challenge37Script] SetUpDestroyBrelkOverlord() NOW!");
    // The track root is hidden for this fight. What the stage still needs, such as the clouds and
    // the reset points, therefore has to hang on the crawler's top part.
    SetWorldActive(false);
    if (set.crawlerScript->arrowsLaunch) set.crawlerScript->arrowsLaunch->SetActive(false);
    ShowTopChild(set, "Clouds", true);
    set.crawlerBottom->SetActive(false);
    SetVehicle("Stage3Start_Dummy");
    SetDriving(true);
    resetDummyName = "Stage3Reset_Dummy";
    StartFight("DESTROY BRELK OVERLORD");
    bossTurretHealth = FinaleSet::BuildDestructible(set.bossTurretCore.Get());
    // The top turrets wake only now, and their first volley follows 5 s later, so the player meets
    // the boss alone at first.
    for (const Handle<SceneObject>& turret : set.smallTurretsTop) {
        FinaleSet::SetActiveSmallTurret(turret.Get(), true);
        FinaleSet::BuildSmallTurretTarget(turret.Get());
    }
}

void Challenge37Script::SetUpBrelkOverlordOuttro() {
    SetDriving(false);
    resetDummyName = "Stage3Reset_Dummy";
    TimeLord::Manipulate(0.5f, 0.2f, TimeLord::EaseTypes::In);
    if (set.bossTurret) {
        if (const Handle<SceneObject> debris =
                Utils::FindChild(*set.bossTurret, "BossTurretDebrisDestroyed")) {
            // Moved out of the boss before the boss is hidden, because an object under an inactive
            // parent does not show.
            debris->SetParent(set.crawlerTop.Get());
            debris->SetLayer(0);
            debris->SetActive(true);
        }
        set.bossTurret->SetActive(false);
    }
    for (const Handle<SceneObject>& turret : set.smallTurretsTop) FinaleSet::DestroySmallTurret(turret.Get());
    PlayCameraAnimation("BossTurretDestroy", States::Jump);
    Audio::PlaySFX("Challenge37/BossExplosion");
    FinaleCamera::Shake(1.0f, 10.0f);
    Cameras::UpdateSetting("fov", 70.0f);
}

void Challenge37Script::SetUpJump() {
    SetDriving(true);
    resetDummyName = "Stage3Reset_Dummy";
    if (set.crawlerScript->arrowsJump) set.crawlerScript->arrowsJump->SetActive(true);
    set.crawlerScript->SetState(CrawlerStates::Falling);
    // Reuses the fight panel for its name and clock; nothing is made a target in this stage.
    StartFight("JUMP THE CRUSHER");
}

void Challenge37Script::SetUpCrash() {
    bossActive = false;
    timerActive = false;
    Challenges::Rewards();
    for (const Handle<SceneObject>& turret : set.smallTurretsTop) FinaleSet::DestroySmallTurret(turret.Get());
    // SetUpBrelkOverlordOuttro has normally hidden the boss already; this covers a crash stage
    // reached without it.
    if (set.bossTurret && set.bossTurret->IsActiveSelf()) set.bossTurret->SetActive(false);
    set.crawlerScript->CancelCalls("SetCrawlerBoosterFlames");
    set.crawlerScript->ResetArrows();
    SetVehicle("JumpTheSharkReset_Dummy");
    Vehicles::EnableRace(false);
    if (const Handle<VehicleScript>& car = Vehicles::currentVehicle) {
        if (car->controller) car->controller->Reset();
        // Input is off but the car is not frozen, so the push below can carry it through the jump
        // without the player steering.
        car->allowInput = false;
        car->FreezeVehicle(false);
        Push(*car, 125.0f);
    }
    resetDummyName = "JumpTheSharkReset_Dummy";
    BlastAtJump();
    // Together with the blast above this makes three explosions, at 0, 0.3 and 0.6 s.
    CallAfter(0.3f, "AdditionalExplosion1", [this] { AdditionalExplosion1(); });
    CallAfter(0.6f, "AdditionalExplosion2", [this] { AdditionalExplosion2(); });
    Audio::PlaySFX("Challenge37/CarJumpWhoosh");
    ResetTriggers();
    set.crawlerScript->SetState(CrawlerStates::PreGoingDown);
    PlayCameraAnimation("JumpTheShark", States::Nuke);
    // Both changes are queued now and counted from this moment: down to a tenth of normal speed
    // after 0.5 s, back to full speed after 5 s. The next stage resets the time itself.
    SlowMotionAfter(*this, "SlowMotionIn", 0.5f, 0.1f, TimeLord::EaseTypes::In);
    SlowMotionAfter(*this, "SlowMotionOut", 5.0f, 1.0f, TimeLord::EaseTypes::Out);
}

void Challenge37Script::SetUpNuke() {
    Interface::SetBars(true);
    TimeLord::ResetTime();
    SetWorldMoverReset();
    set.crawlerScript->SetState(CrawlerStates::GoingDown);
    ShowTopChild(set, "Clouds", false);
    set.SetTileDust(true);
    if (const Handle<SceneObject> roll = set.crawlerScript->creditsRollDummy) {
        // Detached first, so that the falling crawler does not drag it along. With the top part at
        // z = 3000 it ends up at height 7 and z = 2300.
        roll->SetParent(nullptr);
        roll->SetPosition({0.0f, 7.0f, set.crawlerTop->Position().z - 700.0f});
    }
    // A reference to the shared handle, not a copy, so the checks after SetVehicle see whichever
    // car is current then.
    const Handle<VehicleScript>& car = Vehicles::currentVehicle;
    if (car) car->FreezeVehicle(true);
    SetVehicle("CreditsRollReset_Dummy");
    if (car) {
        car->FreezeVehicle(false);
        if (car->controller) {
            car->controller->Reset();
            // Set after Reset, so that the reset cannot switch the autopilot off again.
            car->controller->autoDrive = true;
        }
    }
    resetDummyName = "CreditsRollReset_Dummy";
    if (car) {
        // Lifted 15 units above the reset point before the push, so the car drops onto the road
        // while rolling forward.
        car->Object().SetPosition(car->Object().Position() + Vector3{0.0f, 15.0f, 0.0f});
        Push(*car, 10.0f);
        Cameras::UpdateSettings(car->data.cameraBackwardSetting, car->vehicle.Get());
    }
    // Applied after the car's own backward setting, so where both set a value this one wins; the
    // target to look at comes last.
    Cameras::UpdateSettings("LookAtNuke");
    Cameras::UpdateSetting("lookAt", set.crawlerTop);
    StartRoutine(NukeSequence(), "NukeSequence");
}

void Challenge37Script::SetUpCredits() {
    if (const Handle<SceneObject> nuke = Scene::Find("Nuke_Prefab")) nuke->Destroy();
    // Two calls, because SetUpLaunch took the bottom part out of the crawler.
    set.crawler->SetActive(false);
    set.crawlerBottom->SetActive(false);
    ResetCameraOnVehicle();
    resetDummyName = "StartPosCredits";
    if (const Handle<VehicleScript>& car = Vehicles::currentVehicle) {
        car->FreezeVehicle(true);
        car->Repair();
        SetVehicle("StartPosCredits");
        car->FreezeVehicle(false);
        if (car->controller) car->controller->autoDrive = true;
    }
    if (Cameras::activeCameraScript) {
        // Read after ResetCameraOnVehicle and copied, so the glide runs between two fixed points
        // even while the routine moves the camera.
        const Vector3 from = Cameras::activeCameraScript->chaseFollow.sourcePosition;
        StartRoutine(FinaleCamera::LerpCamera(from, from + Vector3{0.0f, 0.0f, -creditsGlideDistance},
                                              creditsGlideSeconds),
                     "LerpCamera");
    }
    Interface::ShowCredits();
}

void Challenge37Script::SetUpResults() {
    Audio::StopAllMusic();
    Interface::ShowResultsVictory();
}
