/*
 * Checks the camera manager together with the scripts and components on the cameras it creates.
 * The sets come from a small text in the data files' format, which passes through the real parser
 * into the shared data and is then applied by name. Calls that name no camera work on the active
 * one, which is the first added since the last reset. Views that follow something need frames to
 * settle, while plain fields change within the call.
 */
#include "engine/base/Error.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageEffects.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Scene.h"
#include "foundation/Data.h"
#include "foundation/data/TextLoader.h"
#include "support/TestSupport.h"
#include "vehicles/cameras/CameraData.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/Cameras.h"

namespace {

// A few camera sets in the data files' own text, with the baked camera resource.
constexpr std::string_view cameraSets = R"(
Cameras_Begin
Default [#state: Follow, #shake: true, #useUnscaledDeltaTime: false, #positionOffset: [0.0, 3.0, -8.0], #fov: 60.0]
Calm [#state: LookAt, #shake: false, #useUnscaledDeltaTime: true, #fov: 40.0]
Wide [#fov: 75.0]
Behind [#state: Follow, #shake: false, #useUnscaledDeltaTime: false, #positionOffset: [0.0, 0.0, -10.0], #lookAtOffset: [0.0, 0.0, 0.0], #fov: 50.0]
Slow [#state: Mimic, #shake: false, #useUnscaledDeltaTime: true, #position: [0.0, -5.0, 2.0], #fov: 30.0, #intSpeed: 10.0]
Cameras_End
CameraMouseSettings_Begin
Default [#invertMouse: false, #mouseLookX: false, #mouseLookY: false, #mouseLookYLimit: [-30.0, 45.0]]
CameraMouseSettings_End
)";

class CamerasTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Install(ContentFolder());
        // Loaded after the engine is installed and before the cameras are initialized. The
        // expected numbers below come from these five sets alone.
        TextLoader::LoadText(cameraSets, Data::shared);
        Cameras::Initialize();
    }
};

}  // namespace

TEST_F(CamerasTest, TheFirstCameraOfATrackLeadsAndLaterOnesWait) {
    const Handle<SceneObject> first = Cameras::AddCamera();
    const Handle<SceneObject> second = Cameras::AddCamera();
    EXPECT_EQ(Cameras::activeCamera, first);
    EXPECT_TRUE(first->IsActiveSelf());
    EXPECT_EQ(second->Name(), "Camera2");
    EXPECT_FALSE(second->IsActiveSelf());
    EXPECT_EQ(Cameras::activeCameraData->id, 1);

    // The frame after Reset lets the old camera object go. Numbering starts over as well, so the
    // next one is "Camera1" and not "Camera3".
    Cameras::Reset();
    RunFrames(1);
    const Handle<SceneObject> next = Cameras::AddCamera();  // the old active one is gone, and this takes over
    EXPECT_EQ(Cameras::activeCamera, next);
    EXPECT_EQ(next->Name(), "Camera1");
}

TEST_F(CamerasTest, ASetKeepsWhatItDoesNotName) {
    Cameras::AddCamera();
    Cameras::UpdateSettings("Calm");
    EXPECT_EQ(Cameras::activeCameraData->state, Cameras::States::LookAt);
    // "Wide" names only a field of view. It lands in the record of the LookAt mode, which is still
    // current, and the unscaled time checked below is left over from "Calm".
    Cameras::UpdateSettings("Wide");  // no state of its own: still looking at
    EXPECT_EQ(Cameras::activeCameraData->state, Cameras::States::LookAt);
    EXPECT_EQ(Cameras::activeCameraData->settings, "Wide");
    EXPECT_FLOAT_EQ(std::get<float>(*Cameras::GetSetting("fov")), 75.0f);
    EXPECT_TRUE(Cameras::activeCameraData->useUnscaledDeltaTime);

    const LogCapture log;
    // An unknown name is logged and changes nothing, so the record still carries the last set that
    // was found.
    Cameras::UpdateSettings("Missing");
    EXPECT_TRUE(log.Has("[CameraManager] Set does not exist. Please check SharedData.txt"));
    EXPECT_EQ(Cameras::activeCameraData->settings, "Wide");
}

TEST_F(CamerasTest, ANewShakeCutsOffTheOldOneExceptWhereShakesAreOff) {
    const Handle<SceneObject> shaken = Cameras::AddCamera();
    const Handle<SceneObject> calm = Cameras::AddCamera();
    // Passing the object applies the set to the second camera; without it the call would go to the
    // active first one.
    Cameras::UpdateSettings(calm.Get(), "Calm", nullptr);
    // One call reaches the cameras that take shakes, whether active or not. The second shake
    // replaces the first although it is shorter and weaker, so the one left lasts 0.4 and not 1
    // second.
    Cameras::AddShake({0, 0, 0}, 1.0f, {1, 0, 0}, 0.5f);
    Cameras::AddShake({0, 0, 0}, 0.4f, {0, 1, 0}, 0.3f);
    const auto& shakes = shaken->Get<CameraScript>()->cameraData->shakes;
    ASSERT_EQ(shakes.size(), 1u);
    EXPECT_FLOAT_EQ(shakes[0].sourceDuration, 0.4f);
    EXPECT_TRUE(calm->Get<CameraScript>()->cameraData->shakes.empty());
}

TEST_F(CamerasTest, FindsFieldsInTheRecordOrInItsModeOnly) {
    Cameras::AddCamera();
    // The active camera is in the Follow mode, so the name is looked up in the common record and
    // then in that mode's fields.
    Cameras::UpdateSetting("fov", 33.0f);
    EXPECT_FLOAT_EQ(Cameras::activeCameraScript->follow.fov, 33.0f);
    Cameras::UpdateSetting("nitroFov", 1.0f);  // a field of no record here: nothing happens
    EXPECT_FALSE(Cameras::GetSetting("nitroFov").has_value());

    Cameras::activeCameraScript->InitializeFree();
    // Reading and writing differ in the free mode: the write is ignored, while GetSetting still
    // finds the field with its value of 0.1.
    Cameras::UpdateSetting("speed", 5.0f);  // the free camera is not steered by name
    EXPECT_FLOAT_EQ(Cameras::activeCameraScript->free->speed, 0.1f);
    EXPECT_FLOAT_EQ(std::get<float>(*Cameras::GetSetting("speed")), 0.1f);
    // Entering the free camera stops the time scale, which is global, so it is left again before
    // the test ends.
    Cameras::activeCameraScript->DeInitializeFree();
    Faults::Take();
}

// A track's new camera shows the image effects that the options page chose, not those its resource names.
TEST_F(CamerasTest, ANewCameraTakesTheChosenImageEffects) {
    using Levels = GraphicsData::Levels;
    // The graphics settings are shared by the whole program, so they are kept here and put back at
    // the end.
    const GraphicsData before = Settings::graphics;
    for (const auto& [level, enabled, preset, quality] :
         {std::tuple{Levels::Off, false, AmbientOcclusion::Preset::Normal, 1},
          {Levels::Low, true, AmbientOcclusion::Preset::Fastest, 0},
          {Levels::High, true, AmbientOcclusion::Preset::HighestQuality, 3}}) {
        // Both levels are set before the camera is added, because it takes them over as it is
        // created. With Off the effects stay on the object and are only disabled.
        Settings::graphics.AmbientOcclusion = level;
        Settings::graphics.MotionBlur = level;
        const Handle<SceneObject> camera = Cameras::AddCamera();
        const Handle<AmbientOcclusion> occlusion = camera->Get<AmbientOcclusion>();
        const Handle<MotionBlur> blur = camera->Get<MotionBlur>();
        ASSERT_TRUE(occlusion && blur);
        EXPECT_EQ(occlusion->IsEnabled(), enabled) << static_cast<int>(level);
        EXPECT_EQ(occlusion->preset, preset) << static_cast<int>(level);
        EXPECT_EQ(blur->IsEnabled(), enabled) << static_cast<int>(level);
        EXPECT_EQ(blur->qualityLevel, quality) << static_cast<int>(level);
    }
    Settings::graphics = before;
}

TEST_F(CamerasTest, CullsLayersByQuality) {
    const Handle<SceneObject> camera = Cameras::AddCamera();
    Cameras::SetCullingDistances("Fastest");
    // A reference to the camera's own array, so the checks after later calls see the new values
    // without fetching it again.
    const auto& distances = camera->Get<Camera>()->layerCullDistances;
    EXPECT_FLOAT_EQ(distances[11], 150.0f);
    EXPECT_FLOAT_EQ(distances[16], 75.0f);
    EXPECT_FLOAT_EQ(distances[13], 0.0f);
    // A quality without short distances, known or not, has to write zeros; otherwise the 150 from
    // "Fastest" would stay in force.
    for (const char* other : {"Fantastic", "Ultra"}) {
        Cameras::SetCullingDistances(other);
        EXPECT_FLOAT_EQ(distances[11], 0.0f) << other;
        EXPECT_FLOAT_EQ(distances[15], 0.0f) << other;
    }
}

TEST_F(CamerasTest, TheFollowViewStaysInFrontOfAWall) {
    const Handle<SceneObject> camera = Cameras::AddCamera();
    const Handle<SceneObject> target = SceneObject::Create("Target");
    const Handle<SceneObject> wall = SceneObject::Create("Wall");
    // The box is 1 deep around z = -4.5, so its near face lies at -4. The camera wants to be at
    // -10 and stops at -3.75, a quarter unit before the wall.
    wall->Add<BoxCollider>()->SetBox({0.0f, 0.0f, -4.5f},
                                     {20.0f, 20.0f, 1.0f});  // its face at 40 % of the way
    Cameras::UpdateSettings("Behind", target.Get());
    RunFrames(2);
    EXPECT_TRUE(Near(camera->Position(), {0.0f, 0.0f, -3.75f}, 1e-3f));
    // The near plane shrinks to the same quarter unit that is left in front of the wall, so it
    // does not cut into the face.
    EXPECT_FLOAT_EQ(camera->Get<Camera>()->nearPlane, 0.25f);
    // The look-at point is pulled through the target by the blocked six units, so the view still aims ahead.
    EXPECT_TRUE(Near(Scene::Find("Camera1LookAt")->Position(), {0.0f, 0.0f, 6.0f}, 1e-3f));
    EXPECT_TRUE(Near(camera->Forward(), Vector3::forward, 1e-3f));

    wall->Destroy();
    RunFrames(2);
    EXPECT_TRUE(Near(camera->Position(), {0.0f, 0.0f, -10.0f}, 1e-3f));
    // With the wall gone the near plane has to grow back along with the distance.
    EXPECT_FLOAT_EQ(camera->Get<Camera>()->nearPlane, 0.5f);
}

TEST_F(CamerasTest, TheMimicViewHoldsItsWorldOffsetAndZoomsByItsShare) {
    const Handle<SceneObject> camera = Cameras::AddCamera();
    camera->Get<Camera>()->fieldOfView = 60.0f;
    const Handle<SceneObject> point = SceneObject::Create("VehicleSelect_Camera");
    point->SetPose({3.0f, 1.0f, 4.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    // Applying the set places the camera at once, with no frame run: (3, 1, 4) plus (0, 2, -5)
    // gives (3, 3, -1), and the field of view jumps from 60 to 30.
    Cameras::UpdateSettings("Slow", point.Get());
    // The snap: [x, depth, height] in the data is 5 back and 2 up, not turned with the point.
    EXPECT_TRUE(Near(camera->Position(), {3.0f, 3.0f, -1.0f}, 1e-4f));
    EXPECT_FLOAT_EQ(camera->Get<Camera>()->fieldOfView, 30.0f);
    camera->Get<Camera>()->fieldOfView = 60.0f;
    RunFrames(1);  // one physics step: a tenth of the way
    // An intSpeed of 10 in the data becomes a share of 1/10, so one step takes 60 to 60 - 0.1 *
    // (60 - 30) = 57.
    EXPECT_NEAR(camera->Get<Camera>()->fieldOfView, 57.0f, 1e-3f);
}
