#include "../ChallengePlayFixture.h"
#include "challenges/finale/BossTurretScript.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/finale/CrawlerScript.h"
#include "challenges/finale/FinaleProps.h"
#include "combat/damage/DamageData.h"
#include "engine/base/Enums.h"
#include "engine/base/Error.h"
#include "engine/math/Ray.h"
#include "engine/physics/CharacterMotor.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "foundation/User.h"
#include "interface/Interface.h"
#include "interface/finale/FinalePages.h"
#include "interface/pause/PausePanelScript.h"
#include "interface/results/ResultsPages.h"
#include "vehicles/HorseScript.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"

namespace {

using States = Challenge37Script::States;
using CrawlerStates = CrawlerScript::States;

// The finale on its own track, as the game builds it, with the player in the vehicle that a case names.
class FinaleTrackTest : public ChallengePlayTest {
protected:
    void Start(const char* aVehicle = nullptr) {
        if (aVehicle) {
            if (User::GetUserVehicleCount(aVehicle) == 0) User::SetupVehicle(aVehicle);
            User::progress.vehicle = UserVehicle{*ParseEnum<Vehicles::Cars>(aVehicle), 1};
        }
        Play(37, [](ChallengeData&) {});
        for (int frame = 0; frame < 1200 && !Challenge37Script::instance; ++frame) RunFrames(1);
        ASSERT_TRUE(Challenge37Script::instance);
        ASSERT_TRUE(Vehicles::currentVehicle);
    }
    Challenge37Script& Script() { return *Challenge37Script::instance; }
    CrawlerScript& Crawler() { return *Script().set.crawlerScript; }
    VehicleScript& Car() { return *Vehicles::currentVehicle; }
    void RunSeconds(float aSeconds) { RunFrames(static_cast<int>(aSeconds / frameTime + 0.5f)); }
    // Sets the car down at a point of the crawler's space, facing -z, and lets it settle.
    void PutCarAt(Vector3 aLocal) {
        // On the automatic throttle the horse gallops at once, where a car barely rolls while it settles; it
        // is held still so that the place under it is the one that was chosen.
        if (auto* horse = dynamic_cast<HorseScript*>(&Car())) {
            horse->FreezeVehicle(true);
            horse->motor->velocity = Vector3::zero;
        }
        Car().Object().SetPosition(Script().set.crawler->TransformPoint(aLocal));
        Car().Object().SetRotation(Quaternion::Euler(0.0f, 180.0f, 0.0f));
        RunSeconds(0.5f);
    }
    // Aboard, just past the lowered hatch, the machine stands and the street runs under it; back on the
    // street behind it,
    // the machine rolls on.
    void BoardAndLeave() {
        Script().SetState(States::DestroyGenerator);
        Script().SetState(States::Transition1);
        RunSeconds(1.0f);
        ASSERT_EQ(Crawler().state, CrawlerStates::Move);
        PutCarAt({0.0f, 6.6f, 198.0f});
        EXPECT_TRUE(Script().tilesMove);
        EXPECT_EQ(Crawler().state, CrawlerStates::Idle);
        PutCarAt({0.0f, 1.5f, 300.0f});
        EXPECT_FALSE(Script().tilesMove);
        EXPECT_EQ(Crawler().state, CrawlerStates::Move);
    }
};

// What the boss turret's miniguns and laser do to a car parked at a point of the top part's space, nose to
// the turret: the share of its health that the minigun burst took, and whether it came through the laser
// whole, repaired before it so that the salvo of rockets between them, which a moving car dodges, does not
// count.
struct Exposure {
    float minigunShare = 0.0f;
    bool survivesTheLaser = false;
};

Exposure ExposureAt(Vector3 aTopLocal) {
    using BossStates = BossTurretScript::States;
    Challenge37Script& script = *Challenge37Script::instance;
    // The launch leaves the machine standing, the world moving under it; skipping each stage's shots enters
    // the next stage as the end of the shots would.
    script.SetState(States::Launch);
    script.StopCameraAnimation();
    script.SetState(States::BrelkOverlordIntro);
    script.StopCameraAnimation();
    EXPECT_EQ(script.state, States::DestroyBrelkOverlord);
    VehicleScript& car = *Vehicles::currentVehicle;
    const SceneObject& top = *script.set.crawlerTop;
    const BossTurretScript& boss = *script.set.bossTurret->Get<BossTurretScript>();
    // Parked: the hits and blasts that push it about do not move it off its point.
    const auto parkedUntil = [&](auto aDone) {
        for (int frame = 0; frame < 3600 && !aDone(); ++frame) {
            car.Object().SetPosition(top.TransformPoint(aTopLocal));
            car.Object().SetRotation(top.Rotation());
            if (car.rigidBody) car.rigidBody->SetVelocity(Vector3::zero);
            RunFrames(1);
        }
    };
    Exposure exposure;
    parkedUntil([&] { return boss.state == BossStates::Minigun; });
    parkedUntil([&] { return boss.state == BossStates::Rockets || car.Destroyed(); });
    exposure.minigunShare = car.Destroyed() ? 1.0f : 1.0f - car.data.health / car.data.maxHealth;
    parkedUntil([&] { return boss.state == BossStates::Laser; });
    car.Repair();
    parkedUntil([&] { return boss.state == BossStates::Exposed || car.Destroyed(); });
    exposure.survivesTheLaser = !car.Destroyed();
    return exposure;
}

class FinaleFightLostTest : public FinaleTrackTest, public testing::WithParamInterface<States> {};

}  // namespace

// Each fight is lost when its clock runs out: the challenge ends, the script stays where it is, and nothing
// is paid.
TEST_P(FinaleFightLostTest, LosesWhenTheClockRunsOutAndPaysNothing) {
    Start();
    const int money = User::progress.money;
    Script().SetState(GetParam());
    ASSERT_TRUE(Script().bossActive);
    Script().bossTimer = 0.5f;
    RunSeconds(1.0f);
    EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Finished);
    EXPECT_EQ(Script().state, GetParam());
    EXPECT_NE(Challenges::currentChallengeProgressData.state, ChallengeProgressData::States::Victory);
    EXPECT_EQ(User::progress.money, money);
}

INSTANTIATE_TEST_SUITE_P(EveryFight, FinaleFightLostTest,
                         testing::Values(States::DestroyGenerator, States::DestroyDrones,
                                         States::DestroyBrelkOverlord, States::Jump),
                         [](const auto& anInfo) { return std::string(EnumName(anInfo.param)); });

// Left behind by the crawler, the run is lost when it rolls past its limit.
TEST_F(FinaleTrackTest, LosesWhenTheCrawlerGetsAway) {
    Start();
    Script().SetState(States::DestroyGenerator);
    Script().set.crawler->SetLocalPosition({0.0f, 0.0f, -4990.0f});
    RunSeconds(1.0f);
    EXPECT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Finished);
    EXPECT_EQ(Crawler().state, CrawlerStates::Idle);
}

// A car wrecked in the grinder comes back, whole, at the arena's reset point.
TEST_F(FinaleTrackTest, AWreckedCarComesBackAtTheStagesResetPoint) {
    Start();
    Script().SetState(States::Transition2);
    Script().Trigger("CheckPoint_Grinder_270_Stage2_Dummy");
    RunFrames(1);
    EXPECT_TRUE(Car().Destroyed());
    for (int frame = 0; frame < 1800 && Car().Destroyed(); ++frame) RunFrames(1);
    RunSeconds(1.0f);
    const Handle<SceneObject> point = Scene::Find("Stage2Reset_Dummy");
    ASSERT_TRUE(point);
    EXPECT_FALSE(Car().Destroyed());
    EXPECT_LT((Car().Object().Position() - point->Position()).Length(), 6.0f);
    EXPECT_FLOAT_EQ(Car().data.health, Car().data.maxHealth);
}

// A car that drops through the street is put back at the stage's reset point behind the machine; the
// driving line of this track is the drones' loop inside it, which would put the car past the hatch or
// wherever its stale record pointed.
TEST_F(FinaleTrackTest, ACarThatFallsThroughTheStreetComesBackAtTheStagesResetPoint) {
    Start();
    Script().SetState(States::DestroyGenerator);
    RunSeconds(0.5f);
    Car().Object().SetPosition(Script().set.crawler->TransformPoint({0.0f, -60.0f, 280.0f}));
    int frames = 0;
    while (frames < 120 && Script().set.crawler->InverseTransformPoint(Car().Object().Position()).y < -5.0f) {
        RunFrames(1);
        ++frames;
    }
    const Handle<SceneObject> point = Scene::Find("DestroyGeneratorsReset_Dummy");
    ASSERT_TRUE(point);
    const Vector3 off = Car().Object().Position() - point->Position();
    EXPECT_LT(off.WithY(0.0f).Length(), 6.0f);
    EXPECT_EQ(Script().state, States::DestroyGenerator);
}

// In the open the laser burns through a car within a second. The blast shelter 40 short of the core takes
// it, and the miniguns and the dome turrets' shells, and leaves a clear shot at the bared core.
TEST_F(FinaleTrackTest, TheBlastShelterOnTheTopDeckTakesTheBossTurretsFire) {
    Start();
    const Exposure sheltered = ExposureAt({0.0f, 30.5f, 100.0f});
    EXPECT_LT(sheltered.minigunShare, 0.1f);
    EXPECT_TRUE(sheltered.survivesTheLaser);
}

// A car wrecked in the boss fight is put back where the turret's fire cannot reach it at once: on the open
// deck the laser, which follows the car, wrecks it again within a second of its coming back.
TEST_F(FinaleTrackTest, TheBossFightsResetPointIsSheltered) {
    Start();
    const Handle<SceneObject> point = Scene::Find("Stage3Reset_Dummy");
    ASSERT_TRUE(point);
    const Exposure atReset = ExposureAt(Script().set.crawlerTop->InverseTransformPoint(point->Position()));
    EXPECT_LT(atReset.minigunShare, 0.1f);
    EXPECT_TRUE(atReset.survivesTheLaser);
}

TEST_F(FinaleTrackTest, InTheOpenTheBossTurretsLaserWrecksTheCar) {
    Start();
    EXPECT_FALSE(ExposureAt({0.0f, 30.5f, 70.0f}).survivesTheLaser);
}

// Held still through the launch's shots, the car that the AI drives is not taken for stuck and put back,
// which would fade the screen to black over the shots.
TEST_F(FinaleTrackTest, ACarHeldThroughTheShotsIsNotPutBack) {
    Start();
    Script().SetState(States::DestroyDrones);
    Script().SetState(States::Transition2);
    Script().SetState(States::Launch);
    for (int frame = 0; frame < 60 * 40 && Script().state == States::Launch; ++frame) RunFrames(1);
    EXPECT_EQ(Script().state, States::PostLaunch);
    EXPECT_EQ(Car().recoveries, 0);
}

// Every chevron that shows the way inside and on top of the machine lies on one of its floors (the first
// stage's set also hangs a sign on the hatch). Once the bottom part is left behind, the ramp's well is a
// hole in the top deck, which the way to the jump must go round.
TEST_F(FinaleTrackTest, EveryWayMarkLiesOnAFloor) {
    Start();
    const struct {
        States state;
        Handle<SceneObject> CrawlerScript::*arrows;
    } stages[] = {{States::DestroyGenerator, nullptr},
                  {States::Transition2, &CrawlerScript::arrowsStage2},
                  {States::PostLaunch, &CrawlerScript::arrowsLaunch},
                  {States::DestroyBrelkOverlord, nullptr},
                  {States::Jump, &CrawlerScript::arrowsJump}};
    for (const auto& stage : stages) {
        SCOPED_TRACE(EnumName(stage.state));
        Script().SetState(stage.state);
        RunFrames(2);
        if (!stage.arrows) continue;
        const Handle<SceneObject>& arrows = Crawler().*stage.arrows;
        ASSERT_TRUE(arrows && arrows->IsActive());
        const Handle<MeshRenderer> shape = arrows->Get<MeshRenderer>();
        ASSERT_TRUE(shape && shape->mesh && !shape->mesh->positions.empty());
        int offTheFloor = 0;
        for (const Vector3 corner : shape->mesh->positions) {
            const Vector3 above = arrows->TransformPoint(corner) + Vector3::up * 2.0f;
            if (!Physics::RayCast(Ray(above, Vector3::down), 4.0f)) ++offTheFloor;
        }
        EXPECT_EQ(offTheFloor, 0);
    }
}

TEST_F(FinaleTrackTest, BoardsInACar) {
    Start();
    BoardAndLeave();
}

// The horse has no wheel rays; what lies under it decides instead.
TEST_F(FinaleTrackTest, BoardsOnTheHorse) {
    Start("Horse");
    BoardAndLeave();
}

TEST_F(FinaleTrackTest, BoardsInTheSchoolBus) {
    Start("Schoolbus");
    BoardAndLeave();
}

// The pause page's retry, pressed while the boss turret fires, creates the run again: the old one stops, and
// the new one plays its pre-credits show to the end and hands over to the track intro.
TEST_F(FinaleTrackTest, ARetryFromThePausePageInMidFightStartsTheFinaleAfresh) {
    ShowTheInterface();
    Start();
    Script().SetState(States::PostLaunch);
    Script().SetState(States::BrelkOverlordIntro);
    for (int frame = 0; frame < 1200 && Script().state != States::DestroyBrelkOverlord; ++frame) RunFrames(1);
    ASSERT_EQ(Script().state, States::DestroyBrelkOverlord);
    RunSeconds(6.0f);  // into the turret's first burst
    const Handle<Challenge37Script> first = Challenge37Script::instance;
    Game::Pause();
    Interface::ShowPause(Interface::PauseTypes::Challenge);
    RunFrames(1);
    const Handle<PausePanelScript> pause = Interface::GetPanelScript<PausePanelScript>();
    ASSERT_TRUE(pause);
    const int faults = Faults::Count();
    pause->OnRetryClick();
    for (int frame = 0;
         frame < 1200 && (!Challenge37Script::instance || Challenge37Script::instance == first); ++frame)
        RunFrames(1);
    ASSERT_TRUE(Challenge37Script::instance);
    EXPECT_EQ(Script().state, States::PreCredits);
    EXPECT_FALSE(Script().bossActive);
    EXPECT_FLOAT_EQ(Script().set.crawler->LocalPosition().z, -2400.0f);
    EXPECT_TRUE(Interface::IsPanelActive("PreCredits"));
    RunSeconds(40.0f);
    EXPECT_EQ(Script().state, States::TrackIntro);
    EXPECT_EQ(Faults::Count(), faults) << Faults::Last();
}

// The machine's rumble plays on the audio holder, which outlives the track: lost in the first fight and left
// for the garage through the results page, the finale takes every loop of the machine along.
TEST_F(FinaleTrackTest, NoLoopOfTheMachineFollowsALostFinaleIntoTheGarage) {
    if (!Audio::audio) Audio::Initialize();
    ShowTheInterface();
    Start();
    for (int frame = 0; frame < 60 * 90 && Script().state != States::DestroyGenerator; ++frame) RunFrames(1);
    ASSERT_EQ(Script().state, States::DestroyGenerator);
    ASSERT_TRUE(Audio::IsPlaying("BossTracks"));
    Script().bossTimer = 0.1f;
    for (int frame = 0; frame < 60 * 20 && !Interface::IsPanelActive("ResultsFailed"); ++frame) RunFrames(1);
    const Handle<ResultsFailedPanelScript> failed = Interface::GetPanelScript<ResultsFailedPanelScript>();
    ASSERT_TRUE(failed);
    failed->OnGaragesClick();
    for (int frame = 0;
         frame < 60 * 20 && Challenges::currentChallengeData.challengeType != ChallengeTypes::Menu; ++frame)
        RunFrames(1);
    ASSERT_EQ(Challenges::currentChallengeData.challengeType, ChallengeTypes::Menu);
    RunSeconds(2.0f);
    for (const char* loop : Challenge37Script::loopingSounds) EXPECT_FALSE(Audio::IsPlaying(loop)) << loop;
}

// The victory is paid once, when the car jumps clear; the nuke, the credits and the results that follow pay
// nothing more.
TEST_F(FinaleTrackTest, AVictoryIsPaidOnceAtTheJumpAndTheCreditsLeadToTheResults) {
    ShowTheInterface();
    Start();
    const int money = User::progress.money;
    Script().SetState(States::DestroyGenerator);
    Script().SetState(States::Jump);
    Script().Trigger("CheckPoint_JumpTheShark_20_Jump_Dummy");
    ASSERT_EQ(Script().state, States::Crash);
    const int paid = User::progress.money;
    EXPECT_EQ(paid - money, Challenges::currentChallengeData.awards.money +
                                Challenges::currentChallengeResultsData.prestigeMoney +
                                Challenges::currentChallengeResultsData.bonusMoney);
    EXPECT_GT(paid, money);
    for (int frame = 0; frame < 60 * 90 && Script().state != States::Credits; ++frame) RunFrames(1);
    ASSERT_EQ(Script().state, States::Credits);
    RunSeconds(11.0f);
    const Handle<CreditsPanelScript> credits = Interface::GetPanelScript<CreditsPanelScript>();
    ASSERT_TRUE(credits);
    credits->OnButton("CreditsNextBtn");
    RunSeconds(2.0f);
    EXPECT_EQ(Script().state, States::Results);
    EXPECT_TRUE(Interface::IsPanelActive("Results"));
    EXPECT_EQ(User::progress.money, paid);
}

// Lost in the drone fight, left for the garage and played again, the finale starts from its beginning: no
// drone, fight or payment is carried over from the first run.
TEST_F(FinaleTrackTest, PlayedAgainAfterADefeatItStartsAfresh) {
    Start();
    const int money = User::progress.money;
    Script().SetState(States::DronesIntro);
    Script().SetState(States::DestroyDrones);
    ASSERT_FALSE(Vehicles::aiVehicles.empty());
    Script().bossTimer = 0.1f;
    RunSeconds(0.5f);
    ASSERT_EQ(Challenges::currentChallengeData.challengeState, ChallengeStates::Finished);
    Challenges::Reset();
    Challenges::Create(Challenges::GetChallengeData(0));
    for (int frame = 0; frame < 1200 && !Challenges::currentTrackData; ++frame) RunFrames(1);
    const Handle<Challenge37Script> first = Challenge37Script::instance;
    Play(37, [](ChallengeData&) {});
    for (int frame = 0;
         frame < 1200 && (!Challenge37Script::instance || Challenge37Script::instance == first); ++frame)
        RunFrames(1);
    ASSERT_TRUE(Challenge37Script::instance);
    RunSeconds(1.0f);
    EXPECT_EQ(Script().state, States::PreCredits);
    EXPECT_FALSE(Script().bossActive);
    EXPECT_FLOAT_EQ(Script().timer, 0.0f);
    EXPECT_TRUE(Vehicles::aiVehicles.empty());
    EXPECT_NE(Challenges::currentChallengeData.challengeState, ChallengeStates::Finished);
    EXPECT_EQ(User::progress.money, money);
}
