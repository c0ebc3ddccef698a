/*
 * Drives one CameraScript by hand, without the camera manager or its data sets, to check the race
 * view, the free camera and the developer keys. The fixture leaves the camera in the None state,
 * and each case then picks a view by writing the state or calling the script, runs frames and
 * reads the position, field of view or time scale. The time scale, pause state and input are
 * global, so the order of setting, running and restoring them matters throughout.
 */
#include "engine/base/Error.h"
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "foundation/Audio.h"
#include "foundation/Game.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/cameras/CameraScript.h"

namespace {

// Gives each case a newly installed engine and a single camera object, whose record is shared
// between the script and the test through a shared pointer.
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
        // Target, pivot and camera point are wired here by hand, since no settings set is applied
        // that could provide them.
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
    // The wreck has no car above it, so the view uses its plain offset: (0, 0, 10) plus 3 up and 8
    // back gives (0, 3, 2).
    EXPECT_TRUE(Near(script->Object().Position(), {0.0f, 3.0f, 2.0f}, 1e-3f));

    const Handle<SceneObject> car = SceneObject::Create("PlayerA7");
    // Made inactive before the script goes on, so that the view can find a CarScript while the
    // bare object does not run as a car.
    car->SetActive(false);
    car->Add<CarScript>();
    const Handle<SceneObject> model = SceneObject::Create("A7", car.Get());
    script->chaseFollow.target = model;
    RunFrames(1);
    ASSERT_TRUE(script->targetCameraPoint);
    // The view targets the model, but the point it rides on hangs from the car object above it.
    EXPECT_EQ(script->targetCameraPoint->Parent(), car);
    EXPECT_EQ(script->targetCameraPoint->Name(), "targetCam");
}

TEST_F(CameraScriptTest, LeavingTheFreeCameraBehindThePausePageKeepsTheGameStopped) {
    // Without this the mute calls write no line, and the check for one below would fail.
    Audio::log = true;
    Game::state.paused = true;
    Time::SetScale(0.0f);
    script->cameraData->state = Cameras::States::Follow;
    const LogCapture log;
    script->InitializeFree();
    EXPECT_TRUE(Cameras::isFreeActive);
    script->DeInitializeFree();
    EXPECT_EQ(Time::Scale(), 0.0f);
    // Has to be asked before the second half: the capture covers the whole test, and there the
    // same line is expected.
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

TEST_F(CameraScriptTest, TheRaceViewWidensWithSpeedAndLiftsOnlyInRealFlight) {
    const Handle<SceneObject> object = SceneObject::Create("PlayerA7");
    object->SetActive(false);
    const Handle<CarScript> car = object->Add<CarScript>();
    const Handle<SceneObject> model = SceneObject::Create("A7", object.Get());
    Chase(*model);
    CameraSettingsChaseFollow& chase = script->chaseFollow;
    chase.raceView = true;
    // A speed of 1 covers the whole way in one frame, so each row can compare the exact final
    // value after a single frame.
    chase.intSpeed = 1.0f;
    chase.fov = chase.sourceFov = 60.0f;
    // These are gains on top of the set's 60 degrees: half speed gives 60 + 0.5 * 16 = 68, and
    // nitro gives 60 + 22 = 82 at any speed.
    chase.raceViewData.fov = 16.0f;
    chase.raceViewData.nitroFov = 22.0f;
    chase.raceViewData.airborneOffset = {0.0f, 1.0f, -1.5f};
    // Turns off the jitter that comes with speed, which would blur the exact results.
    chase.raceViewData.shakeMultiplier = 0.0f;
    car->settings.currentSpeedPerc = 0.5f;

    const struct {
        bool nitro, hovering;
        float verticalOffset, timeScale;
        float fov;
        bool lifted;
    } cases[] = {
        {false, true, 0.0f, 1.0f, 68.0f, false},   // half speed: half the gain
        {true, true, 0.0f, 1.0f, 82.0f, false},    // nitro replaces it
        {false, false, 2.5f, 1.0f, 68.0f, false},  // just off the ground is no flight
        {false, false, 3.0f, 1.0f, 68.0f, true},
        {false, true, 0.0f, 0.0f, 60.0f, false},  // paused: back to the set's own
        {true, true, 0.0f, 0.0f, 82.0f, false},   // unless nitro burns
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nitro << c.hovering << c.verticalOffset << c.timeScale);
        // Cleared for each row, or the lift from the row at 3.0 would still show in the paused row
        // after it.
        chase.raceViewData.airborne = Vector3::zero;
        car->nitro = c.nitro;
        car->hovering = c.hovering;
        car->verticalOffset = c.verticalOffset;
        Time::SetScale(c.timeScale);
        RunFrames(1);
        EXPECT_FLOAT_EQ(chase.fov, c.fov);
        EXPECT_EQ(chase.raceViewData.airborne.LengthSquared() > 0.0f, c.lifted);
    }
    Time::SetScale(1.0f);
}

TEST_F(CameraScriptTest, TheDeveloperKeysFlyTheFreeCameraAndStepTheTimeScale) {
    InstallInput();  // the engine's install leaves the input to the program's wiring
    const auto press = [](Key aKey, bool aDown) { Input::Push(KeyEvent{aKey, aDown}); };
    // A frame runs after the press and another after the release, so that each tap is seen as a
    // new press.
    const auto tap = [&](Key aKey) {
        press(aKey, true);
        RunFrames(1);
        press(aKey, false);
        RunFrames(1);
    };
    script->cameraData->state = Cameras::States::Follow;
    press(Key::LeftAlt, true);
    press(Key::LeftShift, true);
    tap(Key::C);
    // Let go before flying, because Left Shift also selects the larger step of the bracket keys
    // further down.
    press(Key::LeftAlt, false);
    press(Key::LeftShift, false);
    RunFrames(1);
    ASSERT_EQ(script->cameraData->state, Cameras::States::Free);
    EXPECT_EQ(Time::Scale(), 0.0f);

    const Vector3 start = script->Object().Position();
    press(Key::W, true);
    RunFrames(10);  // a tenth of a unit a frame, whatever the time
    press(Key::W, false);
    RunFrames(1);
    // Ten frames of 0.1 make one unit although the time scale is 0; the tolerance allows for one
    // frame more or less.
    EXPECT_NEAR(Distance(start, script->Object().Position()), 1.0f, 0.11f);

    tap(Key::RightBracket);
    EXPECT_NEAR(Time::Scale(), 0.01f, 1e-6f);
    press(Key::LeftShift, true);
    // Unlimited, twelve presses from 0.01 would reach 1.21, and twelve back down from 1 would end
    // at -0.2, so both ends of the range are tested.
    for (int i = 0; i < 12; ++i) tap(Key::RightBracket);  // a tenth a press, and never past 1
    EXPECT_FLOAT_EQ(Time::Scale(), 1.0f);
    for (int i = 0; i < 12; ++i) tap(Key::LeftBracket);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.0f);
    Faults::Take();
}
