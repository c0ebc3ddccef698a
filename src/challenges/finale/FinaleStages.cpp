// What each of the finale's states sets up when it is entered: where the car goes and where it comes back
// after a crash, which fight starts, and which page opens.

#include "challenges/Challenges.h"
#include "challenges/finale/Challenge37Script.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Audio.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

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
    generatorsHealth =
        FinaleSet::HealthOf(set.generators[0].Get()) + FinaleSet::HealthOf(set.generators[1].Get());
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
}

void Challenge37Script::SetUpDestroyBrelkOverlord() {
    Log::Info("[Challenge37Script] SetUpDestroyBrelkOverlord() NOW!");
    SetVehicle("Stage3Start_Dummy");
    SetDriving(true);
    resetDummyName = "Stage3Reset_Dummy";
    StartFight("DESTROY BRELK OVERLORD");
    bossTurretHealth = FinaleSet::HealthOf(set.bossTurretCore.Get());
}

void Challenge37Script::SetUpBrelkOverlordOuttro() {
    SetDriving(false);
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
    if (Vehicles::currentVehicle) Vehicles::currentVehicle->allowInput = false;
    resetDummyName = "JumpTheSharkReset_Dummy";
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
