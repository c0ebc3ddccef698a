#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "../ChallengePlayFixture.h"
#include "challenges/finale/Challenge37Script.h"
#include "challenges/finale/CrawlerScript.h"
#include "engine/base/Enums.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "interface/Interface.h"
#include "vehicles/VehicleScript.h"
#include "vehicles/Vehicles.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

// The finale as a player sees it, stage by stage and shot by shot, with its pages over the picture: each
// stage's view must hold what the player has to reach or destroy, and each sequence must have its shots.
// Set FINALE_PICTURES to a folder to draw and keep the pictures.

namespace {

using States = Challenge37Script::States;

class FinaleStagePictures : public ChallengePlayTest {
protected:
    void SetUp() override {
        ShowTheInterface();
        ASSERT_TRUE(Interface::currentInterface);
        Screen::SetResolution(960, 540, false);
        Play(37, [](ChallengeData&) {});
        for (int frame = 0; frame < 1200 && !Challenge37Script::instance; ++frame) RunFrames(1);
        ASSERT_TRUE(Challenge37Script::instance);
        ASSERT_TRUE(Vehicles::currentVehicle);
    }

    Challenge37Script& Script() { return *Challenge37Script::instance; }

    // Drawn only when the pictures are kept: what the view holds is tested without them.
    void Photograph(const std::string& aName) {
        ++pictures;
        if (const char* folder = std::getenv("FINALE_PICTURES"))
            Graphics::CaptureScreen().SavePng(std::string(folder) + "/" + std::to_string(pictures) + "-" +
                                              aName + ".png");
    }

    // Some of the object lies in the active camera's view: its position or a corner of what it draws.
    static bool InView(const SceneObject& anObject) {
        const Handle<Camera> camera = Cameras::activeCamera ? Cameras::activeCamera->Get<Camera>() : nullptr;
        if (!camera) return false;
        std::vector<Vector3> points{anObject.Position()};
        for (const Handle<Renderer>& shape : anObject.GetAllInChildren<Renderer>()) {
            const Bounds bounds = shape->WorldBounds();
            for (const float x : {-1.0f, 1.0f})
                for (const float y : {-1.0f, 1.0f})
                    for (const float z : {-1.0f, 1.0f})
                        points.push_back(bounds.center + Scale(bounds.extents, {x, y, z}));
        }
        return std::ranges::any_of(points, [&](Vector3 aPoint) {
            const Vector3 seen = camera->WorldToViewport(aPoint);
            return seen.z > 0.0f && seen.x > 0.0f && seen.x < 1.0f && seen.y > 0.0f && seen.y < 1.0f;
        });
    }

    // Every shot of the sequence that plays, each photographed a moment after it begins.
    void PhotographShots(const std::string& aSequence) {
        std::set<std::string> seen;
        for (int frame = 0; frame < 60 * 40 && Script().animationPlaying; ++frame) {
            const Handle<SceneObject>& point = Cameras::activeCameraScript->mimic.target;
            if (point && !seen.count(point->Name())) {
                seen.insert(point->Name());
                RunSeconds(0.6f);
                Photograph(aSequence + "-" + point->Name());
                continue;
            }
            RunFrames(1);
        }
        EXPECT_FALSE(seen.empty()) << aSequence;
    }

    int pictures = 0;
};

}  // namespace

TEST_F(FinaleStagePictures, EveryStageFramesWhatThePlayerMustReach) {
    // The stages in the order of a run, each with what its first view must show.
    const struct {
        States state;
        const char* subject;  // none: the player's car
        const char* shots;    // the sequence that the stage plays, if any
        float seconds;
    } stages[] = {{States::DestroyGenerator, "CrawlerGeneratorLeft", nullptr, 0.4f},
                  {States::Transition1, "CrawlerBottomRearHatch", nullptr, 0.4f},
                  {States::DronesIntro, nullptr, "Stage2Camera", 0.0f},
                  {States::DestroyDrones, "StartPosRace001", nullptr, 0.4f},
                  {States::Transition2, "CrawlerTopDoor3", nullptr, 0.4f},
                  {States::Launch, nullptr, "LaunchTop", 0.0f},
                  {States::PostLaunch, "Marker", nullptr, 0.4f},
                  {States::BrelkOverlordIntro, nullptr, "BossTurretIntro", 0.0f},
                  {States::DestroyBrelkOverlord, "BossTurret_Prefab", nullptr, 0.4f},
                  {States::BrelkOverlordOuttro, nullptr, "BossTurretDestroy", 0.0f},
                  {States::Jump, "CrawlerArrowsJump", nullptr, 0.4f},
                  {States::Crash, nullptr, "JumpTheShark", 0.0f},
                  {States::Nuke, "Crawler_Prefab", nullptr, 6.0f},
                  {States::Credits, nullptr, nullptr, 15.0f},
                  {States::Results, nullptr, nullptr, 2.0f}};
    // The pre-credits show and the track intro hand over by themselves.
    RunSeconds(9.0f);
    Photograph("PreCredits");
    for (int frame = 0; frame < 60 * 40 && Script().state == States::PreCredits; ++frame) RunFrames(1);
    ASSERT_EQ(Script().state, States::TrackIntro);
    RunSeconds(4.0f);
    Photograph("TrackIntro");
    for (int frame = 0; frame < 60 * 60 && Script().state == States::TrackIntro; ++frame) RunFrames(1);
    ASSERT_EQ(Script().state, States::DestroyGenerator);
    for (const auto& stage : stages) {
        const std::string name(EnumName(stage.state));
        SCOPED_TRACE(name);
        if (stage.state == States::BrelkOverlordOuttro) {
            // Where the boss fight ends for a player who shot the core: before the boss, facing it, so that
            // the jump's way lies behind.
            VehicleScript& car = *Vehicles::currentVehicle;
            car.Object().SetPosition(Script().set.crawlerTop->TransformPoint({0.0f, 31.0f, 100.0f}));
            car.Object().SetRotation(Script().set.crawlerTop->Rotation());
            RunSeconds(0.5f);
        }
        if (Script().state != stage.state) Script().SetState(stage.state);
        if (stage.shots) {
            PhotographShots(stage.shots);
            continue;
        }
        RunSeconds(stage.seconds);
        Photograph(name);
        const Handle<SceneObject> subject = stage.subject
                                                ? Scene::Find(stage.subject)
                                                : Handle<SceneObject>(&Vehicles::currentVehicle->Object());
        ASSERT_TRUE(subject);
        EXPECT_TRUE(InView(*subject)) << subject->Name();
    }
}
