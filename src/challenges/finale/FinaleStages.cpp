// What each of the finale's states sets up when it is entered: where the car goes and where it comes back
// after a crash, which fight starts, and which page opens.

#include "challenges/Challenges.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/finale/FinaleProps.h"
#include "combat/effects/Explosions.h"
#include "engine/base/Log.h"
#include "engine/math/Random.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Audio.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// The crash's explosions: one at the named point, with its sound and a jolt of the camera.
void Blast(const char* aPoint) {
    const Handle<SceneObject> point = Scene::Find(aPoint);
    if (!point) return;
    Explosions::Create("DFAMissile", point->Position(), Vector3::up, 0.0f);
    Audio::PlaySFX("General/ExplosionLarge");
    if (Cameras::activeCamera)
        Cameras::AddShake(Cameras::activeCamera->Position(), 1.0f, Random::InsideUnitSphere(), 1.0f);
}

void SetDriving(bool aState) {
    if (!Vehicles::currentVehicle) return;
    Vehicles::currentVehicle->allowInput = aState;
    Vehicles::currentVehicle->FreezeVehicle(!aState);
}

}  // namespace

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

void Challenge37Script::StartFight(std::string_view aName) {
    bossName = std::string(aName);
    bossTimer = 120.0f;
    bossHealth = 1.0f;
    bossActive = true;
    Interface::ShowGamePanel();
    Interface::ShowGameModePanel();
}

void Challenge37Script::OpenTopDoor(int aDoor) const {
    const std::string door = "CrawlerTopDoor" + std::to_string(aDoor);
    if (const Handle<SceneObject> proxy = set.crawlerTop->Find(door + "Proxy")) proxy->SetActive(false);
    if (const Handle<SceneObject> found = set.crawlerTop->Find(door))
        if (const Handle<DoorOpenScript> motion = found->Get<DoorOpenScript>())
            motion->SetState(DoorOpenScript::States::Open);
}

void Challenge37Script::CloseTopDoor(int aDoor) const {
    const std::string door = "CrawlerTopDoor" + std::to_string(aDoor);
    if (const Handle<SceneObject> proxy = set.crawlerTop->Find(door + "Proxy")) proxy->SetActive(true);
    if (const Handle<SceneObject> found = set.crawlerTop->Find(door))
        if (const Handle<DoorOpenScript> motion = found->Get<DoorOpenScript>())
            motion->SetState(DoorOpenScript::States::Close);
}

void Challenge37Script::SetHatchOpen(bool aState) const {
    const Handle<SceneObject> hatch = set.crawlerBottom->Find("CrawlerBottomRearHatch");
    if (const Handle<HatchOpenScript> motion =
            hatch ? hatch->Get<HatchOpenScript>() : Handle<HatchOpenScript>{})
        motion->SetState(aState ? HatchOpenScript::States::Open : HatchOpenScript::States::Close);
}

void Challenge37Script::SetUpPreCredits() {
    if (Vehicles::currentVehicle) Vehicles::currentVehicle->FreezeVehicle(false);
    Vehicles::EnableRace(false);
    resetDummyName = "StartPosCredits";
    set.crawler->SetLocalPosition({0.0f, 0.0f, -2400.0f});
    Interface::ShowPreCredits();
}

void Challenge37Script::SetUpTrackIntro() {
    resetDummyName = "StartPosCredits";
    Log::Info("[Challenge37Script] SetUpTrackIntro() Game.helpers.showTrackIntro was  FALSE! Skipping.");
    SetState(States::DestroyGenerator);
}

void Challenge37Script::SetUpDestroyGenerator() {
    set.crawler->SetLocalPosition({0.0f, 0.0f, -600.0f});
    SetVehicle("DestroyGeneratorsReset_Dummy");
    SetDriving(true);
    resetDummyName = "DestroyGeneratorsReset_Dummy";
    Challenges::StartChallenge();
    timerActive = true;
    StartFight("DESTROY GENERATORS");
    FinaleSet::SetActiveSmallTurret(set.smallTurretBottom.Get(), true);
    FinaleSet::BuildSmallTurretTarget(set.smallTurretBottom.Get());
    generatorsHealth = FinaleSet::BuildDestructible(set.generators[0].Get()) +
                       FinaleSet::BuildDestructible(set.generators[1].Get());
}

void Challenge37Script::SetUpTransition1() {
    resetDummyName = "DestroyGeneratorsReset_Dummy";
}

void Challenge37Script::SetUpDronesIntro() {
    set.crawler->SetLocalPosition({0.0f, 0.0f, 0.0f});
    tilesMove = true;
    SetVehicle("Stage2Start_Dummy");
    SetDriving(false);
    resetDummyName = "Stage2Reset_Dummy";
    Challenges::BuildDrones();
    dronesHealth = 0.0f;
    for (const Handle<VehicleScript>& drone : Vehicles::aiVehicles)
        if (drone) dronesHealth += drone->data.maxHealth;
    CloseTopDoor(2);
}

void Challenge37Script::SetUpDestroyDrones() {
    Log::Info("[Challenge37Script] SetUpDestroyDrones() NOW!");
    set.crawler->SetLocalPosition({0.0f, 0.0f, 0.0f});
    tilesMove = true;
    set.SetTileDust(false);
    SetVehicle("Stage2Start_Dummy");
    SetDriving(true);
    Vehicles::EnableRace(true);
    resetDummyName = "Stage2Reset_Dummy";
    Challenges::StartChallenge();
    StartFight("DESTROY DRONES");
}

void Challenge37Script::SetUpTransition2() {
    OpenTopDoor(3);
    resetDummyName = "Stage2Reset_Dummy";
    Interface::ShowGamePanel();
}

void Challenge37Script::SetUpLaunch() {
    tilesMove = false;
    CloseTopDoor(4);
    Audio::StopSFX("BossTracks");
    SetVehicle("Stage3Reset_Dummy");
    SetDriving(false);
    resetDummyName = "Stage3Reset_Dummy";
    Interface::SetBars(true);
}

void Challenge37Script::SetUpPostLaunch() {
    Interface::SetBars(false);
    SetVehicle("Stage3Reset_Dummy");
    SetDriving(true);
    resetDummyName = "Stage3Reset_Dummy";
    Interface::ShowGamePanel();
}

void Challenge37Script::SetUpBrelkOverlordIntro() {
    SetVehicle("Stage3Start_Dummy");
    SetDriving(false);
    resetDummyName = "Stage3Reset_Dummy";
    FinaleSet::SetActiveBossTurret(set.bossTurret.Get(), true);
}

void Challenge37Script::SetUpDestroyBrelkOverlord() {
    Log::Info("[Challenge37Script] SetUpDestroyBrelkOverlord() NOW!");
    SetVehicle("Stage3Start_Dummy");
    SetDriving(true);
    resetDummyName = "Stage3Reset_Dummy";
    StartFight("DESTROY BRELK OVERLORD");
    bossTurretHealth = FinaleSet::BuildDestructible(set.bossTurretCore.Get());
    for (const Handle<SceneObject>& turret : set.smallTurretsTop)
        FinaleSet::BuildSmallTurretTarget(turret.Get());
}

void Challenge37Script::SetUpBrelkOverlordOuttro() {
    SetDriving(false);
    for (const Handle<SceneObject>& turret : set.smallTurretsTop) FinaleSet::DestroySmallTurret(turret.Get());
    resetDummyName = "Stage3Reset_Dummy";
}

void Challenge37Script::SetUpJump() {
    SetDriving(true);
    resetDummyName = "Stage3Reset_Dummy";
    StartFight("JUMP THE CRUSHER");
}

void Challenge37Script::SetUpCrash() {
    bossActive = false;
    timerActive = false;
    Challenges::Rewards();
    SetVehicle("JumpTheSharkReset_Dummy");
    Vehicles::EnableRace(false);
    if (const Handle<VehicleScript>& car = Vehicles::currentVehicle) {
        car->allowInput = false;
        car->FreezeVehicle(false);
        if (car->rigidBody)
            car->rigidBody->AddForce(car->Object().Forward() * (car->rigidBody->Mass() * 125.0f),
                                     ForceMode::Impulse);
    }
    resetDummyName = "JumpTheSharkReset_Dummy";
    Blast("JumpTheSharkReset_Dummy");
    CallAfter(0.3f, "AdditionalExplosion1", [] { Blast("AdditionalExplosion1"); });
    CallAfter(0.6f, "AdditionalExplosion2", [] { Blast("AdditionalExplosion2"); });
    Audio::PlaySFX("Challenge37/CarJumpWhoosh");
}

void Challenge37Script::SetUpNuke() {
    Interface::SetBars(true);
    set.SetTileDust(true);
    SetVehicle("CreditsRollReset_Dummy");
    resetDummyName = "CreditsRollReset_Dummy";
}

void Challenge37Script::SetUpCredits() {
    resetDummyName = "StartPosCredits";
    if (Vehicles::currentVehicle) Vehicles::currentVehicle->Repair();
    SetVehicle("StartPosCredits");
    Interface::ShowCredits();
}

void Challenge37Script::SetUpResults() {
    Audio::StopAllMusic();
    Interface::ShowResultsVictory();
}
