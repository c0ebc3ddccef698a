/*
 * Drives the garage's orbiting camera and the sky camera through real frames, and checks the GIF
 * size estimate by plain arithmetic. The orbit tests put the dummy, the select camera and the bus
 * in place before the rotating script is added, then run frames and read back pose and lens. Mouse
 * events are pushed first and show in the frame run after them.
 */
#include <cmath>
#include <numbers>
#include "engine/input/Input.h"
#include "engine/input/InputModule.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Engine.h"

#include "support/TestSupport.h"
#include "vehicles/CarScript.h"
#include "vehicles/cameras/CameraRotateVehicleScript.h"
#include "vehicles/cameras/CameraScript.h"
#include "vehicles/cameras/SkyboxCameraScript.h"

namespace {

Asset<Mesh> Box(Vector3 aMin, Vector3 aMax) {
    auto mesh = std::make_shared<Mesh>();
    for (int i = 0; i < 8; ++i) {
        // The bits of i pick the corner: bit 0 for x, bit 1 for y, bit 2 for z. So i = 5 gives the
        // greatest x, the least y and the greatest z.
        mesh->positions.push_back(
            {i & 1 ? aMax.x : aMin.x, i & 2 ? aMax.y : aMin.y, i & 4 ? aMax.z : aMin.z});
    }
    // Corners 0 to 3 have bit 2 clear, so the two triangles cover the face at the least z; the
    // other four corners only give the box its length.
    mesh->parts = {{0, 2, 1, 1, 2, 3}};
    mesh->Changed();
    return mesh;
}

class GarageCameraTest : public testing::Test {
protected:
    void SetUp() override { Engine::Install(ContentFolder()); }

    // The current vehicle: a bus 20 long, 3 high, standing on the display dummy.
    void ShowBus() {
        const Handle<SceneObject> object = SceneObject::Create("PlayerBus");
        object->SetActive(false);
        const Handle<CarScript> bus = object->Add<CarScript>();
        bus->data.vehicle = "Bus";
        bus->vehicle = SceneObject::Create("Bus", object.Get());
        bus->vehicle->Add<MeshRenderer>()->mesh = Box({-1.2f, 0.0f, -10.0f}, {1.2f, 3.0f, 10.0f});
        Vehicles::currentVehicle = bus;
    }
};

}  // namespace

TEST_F(GarageCameraTest, OrbitsALongVehicleFromNoFartherThanTwelveAndAHalf) {
    SceneObject::Create("VehicleSelect_Dummy");
    SceneObject::Create("VehicleSelect_Camera")->SetPosition({0.0f, 2.0f, -30.0f});
    ShowBus();
    const Handle<SceneObject> camera = SceneObject::Create("Camera1");
    camera->Add<Camera>();
    camera->Add<CameraRotateVehicleScript>();
    // No frame has run yet, so the instance and the lens must be in place as soon as the script is
    // added.
    EXPECT_EQ(CameraRotateVehicleScript::instance.Get(), camera->Get<CameraRotateVehicleScript>().Get());
    EXPECT_FLOAT_EQ(camera->Get<Camera>()->fieldOfView, 55.0f);

    float lowest = camera->Position().y;
    for (int i = 0; i < 180; ++i) {
        RunFrames(1);
        lowest = std::min(lowest, camera->Position().y);
    }
    const Vector3 focus{0.0f, 1.5f - 1.5f * 0.3333f, 0.0f};  // a third of the way down from the middle
    // Both points are flattened to the ground, so this is the radius of the orbit, not the slanted
    // distance to the focus.
    EXPECT_NEAR(Distance(camera->Position().WithY(0.0f), focus.WithY(0.0f)), 12.5f, 0.05f);
    EXPECT_GE(lowest, 2.0f - 1e-4f);  // never below the height it started at
    EXPECT_LT(Angle(camera->Forward(), focus - camera->Position()), 0.5f);
}

TEST_F(GarageCameraTest, ADragSpinsTheViewOnWithInertiaAndZoomsInSteps) {
    InstallInput();
    SceneObject::Create("VehicleSelect_Dummy");
    SceneObject::Create("VehicleSelect_Camera")->SetPosition({0.0f, 2.0f, -30.0f});
    ShowBus();
    const Handle<SceneObject> camera = SceneObject::Create("Camera1");
    const Handle<Camera> lens = camera->Add<Camera>();
    camera->Add<CameraRotateVehicleScript>();
    RunFrames(240);  // settled at its distance
    const Vector3 focus{0.0f, 1.0f, 0.0f};
    const auto heading = [&] {
        const Vector3 away = camera->Position() - focus;
        return std::atan2(away.x, away.z) * 180.0f / std::numbers::pi_v<float>;
    };

    // The pointer is placed and the button pressed a frame ahead of the move, so the 20 pixels
    // below count as a drag.
    Input::Push(MouseMoveEvent{{400.0f, 300.0f}, {}});
    Input::Push(MouseButtonEvent{MouseButton::Left, true});
    RunFrames(1);
    Input::Push(MouseMoveEvent{{420.0f, 300.0f}, {20.0f, 0.0f}});
    float before = heading();
    RunFrames(1);
    // The select camera stands at heading 180, where atan2 changes sign. The remainder undoes the
    // jump: from 179.5 to -179.3 is -358.8, which becomes 1.2.
    float turn = std::remainder(heading() - before, 360.0f);  // 20 pixels of drag
    Input::Push(MouseButtonEvent{MouseButton::Left, false});
    EXPECT_NEAR(std::abs(turn), 20.0f * 0.07f * 0.85f, 0.05f);
    for (int i = 0; i < 3; ++i) {  // let go: each frame keeps 85 % of the turn
        before = heading();
        RunFrames(1);
        const float next = std::remainder(heading() - before, 360.0f);
        // Each turn is compared with the one before it: 1.19 degrees, then about 1.01, 0.86 and
        // 0.73.
        EXPECT_NEAR(next / turn, 0.85f, 0.02f);
        turn = next;
    }

    // Dragging down zooms out in steps of Screen width / 800 x 10 pixels, and never past 85 degrees.
    const float step = static_cast<float>(Screen::Width()) / 800.0f * 10.0f;
    Input::Push(MouseButtonEvent{MouseButton::Left, true});
    RunFrames(1);
    // Only the position changes and the delta stays zero, so the zoom has to follow where the
    // pointer is.
    Input::Push(MouseMoveEvent{{420.0f, 300.0f - 0.5f * step}, {}});
    RunFrames(1);
    EXPECT_FLOAT_EQ(lens->fieldOfView, 55.0f);  // less than a step: nothing
    // Two steps a frame for 40 frames keep pulling after the limit is reached, so an overshoot in
    // any frame would show.
    for (int i = 1; i <= 40; ++i) {
        Input::Push(MouseMoveEvent{{420.0f, 300.0f - 2.0f * step * static_cast<float>(i)}, {}});
        RunFrames(1);
        EXPECT_LE(lens->fieldOfView, 85.0f);
    }
    EXPECT_FLOAT_EQ(lens->fieldOfView, 85.0f);
}

TEST_F(GarageCameraTest, TheSkyBoxCameraTurnsWithTheViewButStaysPut) {
    const Handle<SceneObject> main = SceneObject::Create("Camera1");
    main->Add<Camera>()->fieldOfView = 47.0f;
    main->SetPose({300.0f, 20.0f, -80.0f}, Quaternion::Euler(10.0f, 135.0f, 0.0f));
    Cameras::activeCamera = main;
    const Handle<SceneObject> sky = SceneObject::Create("SkyCamera");
    sky->Add<Camera>();
    sky->Add<SkyboxCameraScript>()->verticalOffset = 40.0f;
    RunFrames(2);
    // The height is the offset alone: adding the view's own 20 would give 60.
    EXPECT_TRUE(Near(sky->Position(), {0.0f, 40.0f, 0.0f}));
    EXPECT_NEAR(Angle(sky->Rotation(), main->Rotation()), 0.0f, 0.01f);
    EXPECT_FLOAT_EQ(sky->Get<Camera>()->fieldOfView, 47.0f);
}

TEST(GifRecorderPanel, EstimatesTheMemoryOfARecording) {
    CameraData data;
    data.gifWidth = 320;
    data.gifFPS = 15;
    data.gifDuration = 5;
    // 180 rows of 320 pixels, 4 bytes each, 75 frames.
    EXPECT_NEAR(CameraScript::EstimatedGifMegabytes(data, 16.0f / 9.0f), 180.0f * 320 * 4 * 75 / 1048576,
                1e-4f);
    // Rate and duration carry over, so there are still 75 frames; 160 / (4/3) gives 120 rows.
    data.gifWidth = 160;
    EXPECT_NEAR(CameraScript::EstimatedGifMegabytes(data, 4.0f / 3.0f), 120.0f * 160 * 4 * 75 / 1048576,
                1e-4f);
}
