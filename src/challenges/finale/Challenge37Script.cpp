/*
 * Runs the finale as a state machine: SetState() stores the state, runs its set-up and arms the
 * trigger volumes that belong to it. Volumes entered by the player's car arrive in Trigger(),
 * which moves the state on, opens parts of the crawler, harms the car or puts it back on a dummy.
 * While a fight is active, OnFrame() lets MonitorFight() count down the time and read the health
 * share; one ends the challenge as a defeat, the other enters the next state. SetUpRun() has to
 * come before all of this, because the other methods reach the track's actors through the set that
 * it fills.
 */
#include "challenges/finale/Challenge37Script.h"

#include <algorithm>

#include "challenges/Challenges.h"
#include "challenges/finale/CrawlerScript.h"
#include "challenges/finale/FinaleProps.h"
#include "combat/damage/DamageData.h"
#include "engine/base/Enums.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Audio.h"
#include "foundation/Settings.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

// The volumes that the script arms by state; the others fire once per run.
constexpr const char* armedTriggers[] = {"CheckPoint_Reset_60_Stage1_Dummy",
                                         "CheckPoint_Reset_60_Stage2_Dummy",
                                         "CheckPoint_PrepareStage2_60_Stage2_Dummy",
                                         "CheckPoint_Grinder_270_Stage2_Dummy",
                                         "CheckPoint_Reset_60_Stage3_Dummy",
                                         "CheckPoint_JumpTheShark_20_Jump_Dummy",
                                         "Marker"};

using States = Challenge37Script::States;

// States without a case, such as Crash or Credits, get an empty list, so entering them leaves all
// the armed volumes off. A name returned here must stand in armedTriggers too, or ResetTriggers()
// would not switch it off when the state changes.
std::vector<const char*> TriggersOf(States aState) {
    switch (aState) {
        case States::PreCredits:
        case States::TrackIntro:
        case States::DestroyGenerator:
        case States::Transition1:
            return {"CheckPoint_Reset_60_Stage1_Dummy", "CheckPoint_PrepareStage2_60_Stage2_Dummy"};
        case States::DronesIntro:
        case States::DestroyDrones:
        case States::Transition2:
            return {"CheckPoint_Grinder_270_Stage2_Dummy", "CheckPoint_Reset_60_Stage2_Dummy"};
        case States::Launch:
        case States::PostLaunch: return {"Marker", "CheckPoint_Reset_60_Stage3_Dummy"};
        case States::BrelkOverlordIntro:
        case States::DestroyBrelkOverlord:
        case States::BrelkOverlordOuttro: return {"CheckPoint_Reset_60_Stage3_Dummy"};
        case States::Jump:
            return {"CheckPoint_JumpTheShark_20_Jump_Dummy", "CheckPoint_Reset_60_Stage3_Dummy"};
        default: return {};
    }
}

bool ChallengeFinished() {
    return Challenges::currentChallengeData.challengeState == ChallengeStates::Finished;
}

}  // namespace

void Challenge37Script::Initialize() {
    Log::Info("[Challenge37Script] Initialize().");
    const Handle<SceneObject> holder = SceneObject::Create("_Challenge37");
    holder->Add<Challenge37Script>()->SetUpRun();
}

void Challenge37Script::Reset() {
    // Only this part depends on a live instance; the loops below are stopped even when the script
    // has already gone.
    if (instance) instance->ClearUpBeforeEverythingGoesWrong();
    // These loop on the audio holder, which outlives the track: a lost finale must not leave them behind.
    if (Audio::audio)
        for (const char* sound : loopingSounds) Audio::StopSFX(sound);
}

void Challenge37Script::ClearUpBeforeEverythingGoesWrong() {
    // Routines and delayed calls go first, so that a pending ResetTriggers() cannot arm volumes
    // again after the clear-up.
    StopAllRoutines();
    CancelAllCalls();
    bossActive = false;
    timerActive = false;
    FinaleSet::SetActiveSmallTurret(set.smallTurretBottom.Get(), false);
    for (const Handle<SceneObject>& turret : set.smallTurretsTop)
        FinaleSet::SetActiveSmallTurret(turret.Get(), false);
    FinaleSet::SetActiveBossTurret(set.bossTurret.Get(), false);
    Object().SetActive(false);
}

void Challenge37Script::OnCreate() {
    instance = Handle<Challenge37Script>(this);
}

void Challenge37Script::SetUpRun() {
    instance = Handle<Challenge37Script>(this);
    timer = 0.0f;
    bossActive = false;
    timerActive = false;
    // Find() has to come first: the tiles, the crawler script and the trigger volumes are all
    // reached through the set.
    set.Find();
    set.BuildTiles();
    tilesMove = false;
    set.crawlerScript->Reset();
    set.crawlerScript->ResetArrows();
    ResetTriggers();
    bossName = "DESTROY GENERATORS";
    bossTimer = 10.0f;
    bossHealth = 1.0f;
    resetDummyName = "StartPosCredits";
    // Entered last, so that the set-up of the first state can replace the defaults given above.
    SetState(initState);
}

void Challenge37Script::OnDestroy() {
    // A newer run may have registered itself already; its handle must survive the late end of an
    // older one.
    if (instance.Get() == this) instance = {};
}

// The state is stored first because ResetTriggers() picks the volumes by it. Entering the present
// state again is not filtered out: its set-up simply runs anew.
void Challenge37Script::SetState(States aState) {
    Log::Info("[Challenge37Script] SetState(): {}", EnumName(aState));
    state = aState;
    RunSetUp();
    ResetTriggers();
}

// Names are compared in full, and an unknown one changes no state but still schedules the arming
// at the end. After the challenge has finished the early return skips that too, so a volume that
// fires then stays off.
void Challenge37Script::Trigger(std::string_view aTriggerName) {
    Log::Info("[Challenge37Script] Trigger() called, triggerName: {}", aTriggerName);
    if (ChallengeFinished()) return;
    if (aTriggerName == "CheckPoint_EndStage0_Dummy") {
        // From here on ResetVehicle() puts the car on this dummy instead of the start position.
        resetDummyName = "Transition1Reset_Dummy";
        set.crawlerScript->SetHatchOpen(false);
        set.SetTileDust(false);
        set.crawlerScript->SetDoorOpen(1, true);
    } else if (aTriggerName == "CheckPoint_EndStage1_60_Stage1_Dummy") {
        set.crawlerScript->SetDoorOpen(2, true);
    } else if (aTriggerName == "CheckPoint_PrepareStage2_60_Stage2_Dummy") {
        SetState(States::DronesIntro);
    } else if (aTriggerName == "CheckPoint_EndStage2_60_Stage2_Dummy") {
        set.crawlerScript->SetDoorOpen(4, true);
    } else if (aTriggerName == "CheckPoint_InitLaunch_60_Stage2_Dummy") {
        SetWorldMoverState(static_cast<int>(WorldMoverScript::States::Idle));
        SetState(States::Launch);
    } else if (aTriggerName == "Marker") {
        SetState(States::BrelkOverlordIntro);
    } else if (aTriggerName == "CheckPoint_JumpTheShark_20_Jump_Dummy") {
        // Stops the countdown of the Jump state; if it ran on into Crash, running out of time
        // could still turn the jump into a defeat.
        bossActive = false;
        SetState(States::Crash);
    } else if (aTriggerName == "CheckPoint_Grinder_270_Stage2_Dummy") {
        // The grinder leaves the state alone and works through ordinary damage to the car.
        if (Vehicles::currentVehicle) {
            DamageData damage;
            damage.damage = 10000.0f;
            Vehicles::currentVehicle->Damage(damage);
        }
    } else if (aTriggerName == "CheckPoint_Reset_60_Stage1_Dummy") {
        Interface::Fade("Reset");
        SetVehicle("StartPosCredits");
    } else if (aTriggerName == "CheckPoint_Reset_60_Stage2_Dummy") {
        Interface::Fade("Reset");
        SetVehicle("Stage2Reset_Dummy");
    } else if (aTriggerName == "CheckPoint_Reset_60_Stage3_Dummy") {
        Interface::Fade("Reset");
        SetVehicle("Stage3Reset_Dummy");
    }
    // A volume switches its own object off right after this call returns, which would undo an
    // arming done here. The delayed pass brings it back: in DestroyDrones the Stage2 reset volume
    // fires, goes dark, and is armed again about 0.1 s later.
    ResetTriggersInvoke();
}

void Challenge37Script::ResetTriggersInvoke() {
    CallAfter(0.1f, "ResetTriggers", [this] { ResetTriggers(); });
}

// Switches all the armed volumes off and then those of the present state on; the other order would
// darken them again. A delayed call goes by the state at the time it runs, not the one at the time
// it was scheduled.
void Challenge37Script::ResetTriggers() const {
    for (const char* name : armedTriggers)
        if (const Handle<SceneObject> volume = set.TopChild(name)) volume->SetActive(false);
    for (const char* name : TriggersOf(state))
        if (const Handle<SceneObject> volume = set.TopChild(name)) volume->SetActive(true);
}

void Challenge37Script::ResetVehicle() {
    Interface::Fade("Reset");
    SetVehicle(resetDummyName);
}

void Challenge37Script::SetVehicle(const std::string& aDummyName) {
    // A missing dummy leaves the car where it is and logs a warning.
    if (!Scene::Find(aDummyName)) {
        Log::Warning("[Challenge37Script] SetVehicle could not find dummy named: {}", aDummyName);
        return;
    }
    if (Vehicles::currentVehicle)
        Vehicles::currentVehicle->Relocate(VehicleScript::RelocateTypes::Dummy, aDummyName);
}

void Challenge37Script::OnFrame() {
    const float frame = Time::Delta();
    if (tilesMove) set.ScrollTiles(set.crawlerScript->speed, frame);
    if (timerActive) timer += frame;
    if (bossActive) {
        MonitorFight();
        // The fight's panels are wanted only while the game panel shows and neither the special
        // weapons nor the pause panel covers it.
        const bool wanted = Interface::IsPanelActive("GamePanel") &&
                            !Interface::IsPanelActive("SpecialWeapons") && !Interface::IsPanelActive("Pause");
        if (!Interface::IsPanelActive("GameModes")) Interface::SetPanelActive("GameModes", wanted);
        if (!Interface::IsPanelActive("GameModes/EndBoss"))
            Interface::SetPanelActive("GameModes/EndBoss", wanted);
    } else {
        if (Interface::IsPanelActive("GameModes")) Interface::SetPanelActive("GameModes", false);
        if (Interface::IsPanelActive("GameModes/EndBoss"))
            Interface::SetPanelActive("GameModes/EndBoss", false);
    }
    if (state == States::Nuke) FinaleCamera::PlaceAheadOfCar();
    // Asked each frame, because a defeat does not change the state and so no set-up would do it.
    SilenceLostBoss();
    if (animationPlaying) UpdateCameraAnimation();
    if (Settings::gameSpecifics.Cheats) UpdateCheatKeys();
}

void Challenge37Script::OnLateFrame() {
    if (animationPlaying) camera.CurrentShot().TurnToCamera();
}

void Challenge37Script::SilenceLostBoss() const {
    // A won fight has already moved on to BrelkOverlordOuttro, so this state together with a
    // finished challenge means that the fight was lost.
    if (state != States::DestroyBrelkOverlord || !ChallengeFinished()) return;
    FinaleSet::SetActiveBossTurret(set.bossTurret.Get(), false);
    for (const Handle<SceneObject>& turret : set.smallTurretsTop)
        FinaleSet::SetActiveSmallTurret(turret.Get(), false);
}

void Challenge37Script::MonitorFight() {
    // Serves DestroyGenerator; the later fights replace it in their case.
    States next = States::Transition1;
    switch (state) {
        case States::DestroyGenerator: bossHealth = FightHealth(); break;
        case States::DestroyDrones:
            bossHealth = FightHealth();
            next = States::Transition2;
            break;
        case States::DestroyBrelkOverlord:
            bossHealth = FightHealth();
            next = States::BrelkOverlordOuttro;
            break;
        case States::Jump:
            // Held just above zero, so the health check below does not end this state. It ends
            // when the car reaches the jump volume or when the time runs out.
            bossHealth = 0.001f;
            next = States::Crash;
            break;
        default: break;
    }
    // The clamp makes the exact comparison below reliable: with 0.01 s left and a frame of 0.016 s
    // the timer becomes 0, not -0.006.
    bossTimer = std::max(bossTimer - Time::Delta(), 0.0f);
    if (bossTimer == 0.0f) {
        // Cleared before the defeat is reported, so the next frame does not report it again.
        bossActive = false;
        Challenges::CheatEndChallengeDefeat();
        // A lost fight leaves the script where it is, even when its target fell in the same frame.
        return;
    }
    // Exactly zero counts as won; a share below zero, which the generators can give, does not.
    if (bossHealth == 0.0f) {
        SetState(next);
        Interface::SetPanelActive("GameModes/EndBoss", false);
        // Cleared after SetState(), so a fight switched on directly within the next state's set-up
        // would be switched off again here. Such a state has to start its fight later.
        bossActive = false;
    }
}

// Gives the present health divided by the health stored at the start of the fight: generators with
// 300 and 100 left out of 1000 give 0.4. The stored values begin at 0, so they must be filled
// before a fight is monitored.
float Challenge37Script::FightHealth() const {
    switch (state) {
        case States::DestroyGenerator:
            // Not clamped: a generator below zero that is still standing pulls the share below zero.
            return (FinaleSet::HealthOf(set.generators[0].Get()) +
                    FinaleSet::HealthOf(set.generators[1].Get())) /
                   generatorsHealth;
        case States::DestroyDrones: {
            float health = 0.0f;
            // Empty handles and wrecks may still be in the list; both are skipped, so with no
            // drone left standing the sum is 0 and the fight is won.
            for (const Handle<VehicleScript>& drone : Vehicles::aiVehicles)
                if (drone && !drone->Destroyed()) health += drone->data.health;
            const float share = health / dronesHealth;
            return share <= 0.0f ? 0.0f : share;
        }
        case States::DestroyBrelkOverlord:
            // A turret core that no longer exists counts as zero health, which wins the fight.
            return set.bossTurretCore ? FinaleSet::HealthOf(set.bossTurretCore.Get()) / bossTurretHealth
                                      : 0.0f;
        default: return bossHealth;
    }
}
