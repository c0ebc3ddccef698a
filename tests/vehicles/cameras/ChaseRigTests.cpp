#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Behaviour.h"
#include "support/TestSupport.h"
#include "vehicles/cameras/ChaseRig.h"

namespace {

constexpr float carSpeed = 30.0f;  // units a second, about two thirds of a default car's top speed
constexpr float turnRate = 0.75f;  // radians a second: a bend of radius 40

// Drives a real body round a steady bend, as a car's forces would, one physics step at a time.
class BendDriver final : public Behaviour {
    void OnPhysicsStep() override {
        const Handle<RigidBody> body = Object().Get<RigidBody>();
        body->SetVelocity(Object().Forward() * carSpeed);
        body->SetAngularVelocity({0.0f, turnRate, 0.0f});
    }
};

// The race view's rig, moved after everything else in the frame, as the camera's own script moves it.
class ChaseCamera final : public Behaviour {
public:
    Handle<SceneObject> target, pivot, point;
    ChaseRig::PivotMotion motion{0.15f, false, 5.0f};
    ChaseRig::Memory memory;

private:
    int Order() const override { return HookOrder::cameras; }
    void OnLateFrame() override {
        ChaseRig::MovePivot(*pivot, *target, Vector3::zero, motion, memory, Time::Delta(), false);
        ChaseRig::PlaceCamera(Object(), *point, memory, Time::Delta());
    }
};

struct Rig {
    Handle<SceneObject> car, camera;
    Handle<ChaseCamera> chase;
};

Rig MakeRig() {
    Rig rig;
    rig.car = SceneObject::Create("Car");
    rig.car->Add<BoxCollider>();
    const Handle<RigidBody> body = rig.car->Add<RigidBody>();
    body->SetMass(2800.0f);
    body->useGravity = false;
    body->interpolate = true;
    body->angularDrag = 0.0f;
    rig.car->Add<BendDriver>();

    const Handle<SceneObject> pivot = SceneObject::Create("Camera1Pivot");
    const Handle<SceneObject> point = SceneObject::Create("Camera1Point", pivot.Get());
    point->SetLocalPosition({0.0f, 3.0f, -8.0f});
    point->SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    rig.camera = SceneObject::Create("Camera1");
    rig.chase = rig.camera->Add<ChaseCamera>();
    rig.chase->target = rig.car;
    rig.chase->pivot = pivot;
    rig.chase->point = point;
    return rig;
}

// Where the car appears in the view, in degrees off the view's axis, and how far the camera stands from it.
struct Sighting {
    float across, up, distance;
};

Sighting Sight(const Rig& aRig) {
    const Vector3 local =
        aRig.camera->InverseTransformDirection(aRig.car->Position() - aRig.camera->Position());
    const float degrees = 180.0f / std::numbers::pi_v<float>;
    return {std::atan2(local.x, local.z) * degrees, std::atan2(local.y, local.z) * degrees, local.Length()};
}

class ChaseRigTest : public testing::Test {
protected:
    void SetUp() override { Engine::Install(ContentFolder()); }
};

}  // namespace

// Judder is the car jumping about in the picture, or the world jerking past it, from one frame to the next.
// Round a steady bend the car should hold its place on the screen and the camera should travel evenly,
// whatever the frame rate, while the physics runs at 60 steps a second.
TEST_F(ChaseRigTest, HoldsTheCarStillOnScreenAtEveryFrameRate) {
    for (const float framesPerSecond : {30.0f, 60.0f, 144.0f}) {
        SCOPED_TRACE(framesPerSecond);
        const Rig rig = MakeRig();
        const float frame = 1.0f / framesPerSecond;
        RunFrames(static_cast<int>(3.0f * framesPerSecond), frame);  // settle into the bend

        std::vector<Sighting> sightings;
        std::vector<float> cameraSpeeds;  // units a second, frame by frame
        for (int i = 0; i < static_cast<int>(4.0f * framesPerSecond); ++i) {
            const Vector3 before = rig.camera->Position();
            RunFrames(1, frame);
            sightings.push_back(Sight(rig));
            cameraSpeeds.push_back(Distance(before, rig.camera->Position()) / frame);
        }
        const auto [slowest, fastest] = std::minmax_element(cameraSpeeds.begin(), cameraSpeeds.end());
        float worstStep = 0.0f;  // degrees the car moves in the picture between two frames
        float worstDistanceStep = 0.0f;
        for (size_t i = 1; i < sightings.size(); ++i) {
            const float step = std::hypot(sightings[i].across - sightings[i - 1].across,
                                          sightings[i].up - sightings[i - 1].up);
            worstStep = std::max(worstStep, step);
            worstDistanceStep =
                std::max(worstDistanceStep, std::abs(sightings[i].distance - sightings[i - 1].distance));
        }
        const int rate = static_cast<int>(framesPerSecond);
        RecordProperty(fmt::format("worstStepDegreesAt{}", rate), fmt::format("{:.5f}", worstStep));
        RecordProperty(fmt::format("cameraSpeedRangeAt{}", rate),
                       fmt::format("{:.3f}-{:.3f}", *slowest, *fastest));
        EXPECT_LT(worstStep, 0.005f);
        EXPECT_LT(worstDistanceStep, 0.01f);
        EXPECT_LT(*fastest - *slowest, 0.02f * carSpeed);
        rig.chase->pivot->DestroyNow();
        rig.car->DestroyNow();
        rig.camera->DestroyNow();
    }
}

// A real window does not deliver frames evenly: the pacer oversleeps, a frame draws slowly, the next one
// catches up. The picture must not shake with the frame lengths, and the car must sit in the same place on
// the screen at any rate, since the smoothing is in seconds rather than in frames.
TEST_F(ChaseRigTest, HoldsTheCarStillOnScreenWhenFramesComeUnevenly) {
    const float unevenness[] = {1.0f, 0.7f, 1.3f, 1.0f, 1.8f, 0.4f, 0.9f, 1.1f};  // of the rate's frame
    float steadyAcross = NAN;  // where the car sits at 60 frames a second, in degrees
    for (const float framesPerSecond : {60.0f, 30.0f, 144.0f}) {
        SCOPED_TRACE(framesPerSecond);
        const Rig rig = MakeRig();
        const float frame = 1.0f / framesPerSecond;
        RunFrames(static_cast<int>(3.0f * framesPerSecond), frame);

        float worstStep = 0.0f;
        float across = 0.0f;
        Sighting previous = Sight(rig);
        const int frames = static_cast<int>(4.0f * framesPerSecond);
        for (int i = 0; i < frames; ++i) {
            RunFrames(1, frame * unevenness[i % std::size(unevenness)]);
            const Sighting sighting = Sight(rig);
            worstStep =
                std::max(worstStep, std::hypot(sighting.across - previous.across, sighting.up - previous.up));
            across += sighting.across / static_cast<float>(frames);
            previous = sighting;
        }
        if (std::isnan(steadyAcross)) steadyAcross = across;
        const int rate = static_cast<int>(framesPerSecond);
        RecordProperty(fmt::format("unevenWorstStepDegreesAt{}", rate), fmt::format("{:.4f}", worstStep));
        RecordProperty(fmt::format("acrossDegreesAt{}", rate), fmt::format("{:.3f}", across));
        // A twentieth of a degree is well under a pixel at 720 lines; a frame's travel round this bend
        // swings the heading by two degrees at 30 frames a second.
        EXPECT_LT(worstStep, 0.05f);
        EXPECT_NEAR(across, steadyAcross, 0.1f);
        rig.chase->pivot->DestroyNow();
        rig.car->DestroyNow();
        rig.camera->DestroyNow();
    }
}

TEST_F(ChaseRigTest, CoversFiveUnitsAFrameAndSnapsAtOnce) {
    const Handle<SceneObject> target = SceneObject::Create("Car");
    target->SetPose({0.0f, 0.0f, 12.0f}, Quaternion::Euler(0.0f, 90.0f, 0.0f));
    const Handle<SceneObject> pivot = SceneObject::Create("Pivot");
    const ChaseRig::PivotMotion motion{0.15f, true, 5.0f};
    ChaseRig::Memory memory;
    const float expected[] = {5.0f, 10.0f, 12.0f};
    for (const float z : expected) {
        ChaseRig::MovePivot(*pivot, *target, Vector3::zero, motion, memory, frameTime, false);
        EXPECT_TRUE(Near(pivot->Position(), {0.0f, 0.0f, z}));
    }
    pivot->SetPose(Vector3::zero, Quaternion::identity);
    ChaseRig::MovePivot(*pivot, *target, Vector3::zero, motion, memory, frameTime, true);
    EXPECT_TRUE(Near(pivot->Position(), target->Position()));
    EXPECT_NEAR(pivot->EulerAngles().y, 90.0f, 1e-3f);
}

TEST_F(ChaseRigTest, KeepsItsPitchOnClimbsAndWhenTheCarIsUpsideDown) {
    const struct {
        Vector3 carAngles;
        bool upDownLock;
        float pitch, yaw;  // of the pivot after a snap from pitch 5 and heading 0
    } cases[] = {
        {{-20.0f, 30.0f, 0.0f}, true, 5.0f, 30.0f},     // nose up: held
        {{-20.0f, 30.0f, 0.0f}, false, 340.0f, 30.0f},  // nose up, unlocked: followed
        {{20.0f, 30.0f, 0.0f}, true, 20.0f, 30.0f},     // nose down: followed
        {{0.0f, 30.0f, 180.0f}, true, 5.0f, 0.0f},      // on its roof: facing north, pitch held
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.carAngles.x << " " << c.carAngles.z << " " << c.upDownLock);
        const Handle<SceneObject> target = SceneObject::Create("Car");
        target->SetEulerAngles(c.carAngles);
        const Handle<SceneObject> pivot = SceneObject::Create("Pivot");
        pivot->SetEulerAngles({5.0f, 0.0f, 0.0f});
        ChaseRig::Memory memory;
        ChaseRig::MovePivot(*pivot, *target, Vector3::zero, {1.0f, c.upDownLock, 5.0f}, memory, frameTime,
                            true);
        EXPECT_NEAR(pivot->EulerAngles().x, c.pitch, 1e-2f);
        EXPECT_NEAR(pivot->EulerAngles().y, c.yaw, 1e-2f);
    }
}
