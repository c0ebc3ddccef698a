#pragma once

#include <string>
#include <string_view>

#include "challenges/finale/FinaleCamera.h"
#include "challenges/finale/FinaleSet.h"
#include "engine/base/Fields.h"
#include "engine/scene/Behaviour.h"

// Directs the finale: four timed fights on and inside the crawler, the camera shots between them, the crash
// and the credits. The challenge stays Active throughout a victory, which is paid when the car jumps clear; a
// defeat leaves the script in the state that it had.
class Challenge37Script : public Behaviour {
public:
    enum class States {
        PreCredits,
        TrackIntro,
        DestroyGenerator,
        Transition1,
        DronesIntro,
        DestroyDrones,
        Transition2,
        Launch,
        PostLaunch,
        BrelkOverlordIntro,
        DestroyBrelkOverlord,
        BrelkOverlordOuttro,
        Jump,
        Crash,
        Nuke,
        Credits,
        Results,
    };
    NESTED_ENUM_NAMES(States, PreCredits, TrackIntro, DestroyGenerator, Transition1, DronesIntro,
                      DestroyDrones, Transition2, Launch, PostLaunch, BrelkOverlordIntro,
                      DestroyBrelkOverlord, BrelkOverlordOuttro, Jump, Crash, Nuke, Credits, Results)

    // Needs the finale's track and the player's car.
    static void Initialize();
    // Stops a finale that is running; harmless without one, and twice.
    static void Reset();

    void SetState(States aState);
    // Does nothing once the challenge has ended, so a car that coasts on after a lost fight wins nothing.
    void Trigger(std::string_view aTriggerName);
    // Fades, and puts the car on the stage's reset point.
    void ResetVehicle();

    // An end state of PreCredits leaves the state alone. Without any shot of that name nothing happens.
    void PlayCameraAnimation(const std::string& anAnimationName, States anEndState);
    // Ends by entering the present state again; for the scene's content to call.
    void PlayCameraAnimation(const std::string& anAnimationName);
    void StopCameraAnimation();
    // The camera follows the car as it does in a race.
    void ResetCameraOnVehicle() const;

    // The track root sinks and tilts away (true) or comes back.
    void SetWorldMover(bool aState) const;
    void SetWorldMoverState(int aState) const;
    void SetWorldMoverTrue() const { SetWorldMover(true); }
    void SetWorldMoverFalse() const { SetWorldMover(false); }
    // The track root back where it was built, shown, and no longer moved.
    void SetWorldMoverReset() const;
    void SetWorldActive(bool aState) const;
    void SetTileDust(bool aState) const { set.SetTileDust(aState); }
    void ResetTiles() const;
    void DelayJetEngines() const;
    void AdditionalExplosion1() const;
    void AdditionalExplosion2() const;
    Routine NukeSequence();

    static inline Handle<Challenge37Script> instance;
    // The loops that play on the audio holder, which outlives the track, by the names that stop them.
    static constexpr const char* loopingSounds[] = {"BossTracks", "BossJetEnginesLoop",
                                                    "BossLosingAltitudeLoop"};

    States state = States::PreCredits;
    States initState = States::PreCredits;
    float timer = 0.0f;  // of the whole run
    std::string resetDummyName = "StartPosCredits";
    bool tilesMove = false;  // the street scrolls under a crawler that stands still
    std::string bossName = "DESTROY GENERATORS";
    float bossTimer = 10.0f;
    float bossHealth = 1.0f;  // the share that is left
    bool bossActive = false;
    bool animationPlaying = false;
    FinaleSet set;

    static constexpr float fightSeconds = 120.0f;
    static constexpr float creditsGlideSeconds = 120.0f;
    static constexpr float creditsGlideDistance = 300.0f;
    static constexpr float nukeWaitSeconds = 10.0f;

private:
    void OnCreate() override;
    void OnFrame() override;
    void OnLateFrame() override;
    void OnDestroy() override;
    void ClearUpBeforeEverythingGoesWrong();
    // Finds the track's actors, lays the street and enters the first state.
    void SetUpRun();

    void RunSetUp();
    void StartFight(std::string_view aName);
    void MonitorFight();
    // After a lost boss fight the turrets go quiet, every frame.
    void SilenceLostBoss() const;
    float FightHealth() const;
    void UpdateFightPanels() const;
    void ResetTriggers() const;
    void ResetTriggersInvoke();
    void UpdateCameraAnimation();
    void OnShotBegins(std::string_view aShotName);
    void UpdateCheatKeys();
    void CheatDamage() const;

    void SetVehicle(const std::string& aDummyName);
    void SetUpPreCredits();
    void SetUpTrackIntro();
    void SetUpDestroyGenerator();
    void SetUpTransition1();
    void SetUpDronesIntro();
    void SetUpDestroyDrones();
    void SetUpTransition2();
    void SetUpLaunch();
    void SetUpPostLaunch();
    void SetUpBrelkOverlordIntro();
    void SetUpDestroyBrelkOverlord();
    void SetUpBrelkOverlordOuttro();
    void SetUpJump();
    void SetUpCrash();
    void SetUpNuke();
    void SetUpCredits();
    void SetUpResults();
    void BlastAtJump() const;
    void SetDriving(bool aState) const;

    bool timerActive = false;
    float generatorsHealth = 0.0f;  // each fight's health at its start
    float dronesHealth = 0.0f;
    float bossTurretHealth = 0.0f;
    FinaleCamera camera;
    States endAnimationState = States::PreCredits;
    std::string currentCameraAnimationName;
    std::string shotName;
    std::string oldShotName;
};
