#include "engine/base/Error.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/cameras/CameraScript.h"

namespace {

class CameraScriptTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Install(ContentFolder());
        const Handle<SceneObject> object = SceneObject::Create("Camera1");
        object->Add<Camera>();
        script = object->Add<CameraScript>();
        auto data = std::make_shared<CameraData>();
        data->state = Cameras::States::None;
        data->id = 1;
        script->Initialize(data);
    }

    // The race view on a target, without its set's data.
    void Chase(SceneObject& aTarget) {
        CameraSettingsChaseFollow& chase = script->chaseFollow;
        chase.target = &aTarget;
        chase.pivot = SceneObject::Create("Camera1Pivot");
        chase.cameraPoint = SceneObject::Create("Camera1Point", chase.pivot.Get());
        chase.position = chase.sourcePosition = {0.0f, 3.0f, -8.0f};
        script->cameraData->state = Cameras::States::ChaseFollow;
    }

    Handle<CameraScript> script;
};

}  // namespace

TEST_F(CameraScriptTest, RidesAPointOnTheCarButNotOnAWreck) {
    const Handle<SceneObject> wreck = SceneObject::Create("A7Debris_Prefab");
    wreck->SetPosition({0.0f, 0.0f, 10.0f});
    Chase(*wreck);
    RunFrames(3);
    EXPECT_FALSE(script->targetCameraPoint);
    EXPECT_TRUE(Near(script->Object().Position(), {0.0f, 3.0f, 2.0f}, 1e-3f));

    const Handle<SceneObject> car = SceneObject::Create("PlayerA7");
    car->SetActive(false);
    car->Add<CarScript>();
    const Handle<SceneObject> model = SceneObject::Create("A7", car.Get());
    script->chaseFollow.target = model;
    RunFrames(1);
    ASSERT_TRUE(script->targetCameraPoint);
    EXPECT_EQ(script->targetCameraPoint->Parent(), car);
    EXPECT_EQ(script->targetCameraPoint->Name(), "targetCam");
}

TEST_F(CameraScriptTest, LeavingTheFreeCameraBehindThePausePageKeepsTheGameStopped) {
    Audio::log = true;
    Game::state.paused = true;
    Time::SetScale(0.0f);
    script->cameraData->state = Cameras::States::Follow;
    const LogCapture log;
    script->InitializeFree();
    EXPECT_TRUE(Cameras::isFreeActive);
    script->DeInitializeFree();
    EXPECT_EQ(Time::Scale(), 0.0f);
    EXPECT_FALSE(log.Has("MuteSFX3D(). Mute was: False"));
    EXPECT_EQ(script->cameraData->state, Cameras::States::Follow);

    // Out of slow motion, leaving sets the game going at full speed again.
    Game::state.paused = false;
    Time::SetScale(0.3f);
    script->InitializeFree();
    EXPECT_EQ(Time::Scale(), 0.0f);
    script->DeInitializeFree();
    EXPECT_EQ(Time::Scale(), 1.0f);
    EXPECT_TRUE(log.Has("MuteSFX3D(). Mute was: False"));
    Faults::Take();  // entering and leaving are logged as errors, on purpose, to stand out
}
