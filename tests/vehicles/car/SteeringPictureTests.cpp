#include "VehicleFixtures.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Image.h"
#include "foundation/GameInputs.h"
#include "support/TestSupport.h"
#include "vehicles/CarScript.h"

namespace {

// The middle of what is drawn over the black background, as a share of the picture's width from the left.
float DrawnMiddle(const Image& aPicture) {
    double sum = 0.0;
    int count = 0;
    for (int y = 0; y < aPicture.height; ++y) {
        for (int x = 0; x < aPicture.width; ++x) {
            const Color32 pixel = aPicture.At(x, y);
            if (pixel.r + pixel.g + pixel.b < 30) continue;
            sum += x;
            ++count;
        }
    }
    return count ? static_cast<float>(sum / count) / static_cast<float>(aPicture.width) : -1.0f;
}

}  // namespace

// Seen from straight above, the top of the picture to the north (+z), a car whose player steers right
// turns to the right of the picture, as the real renderer draws it.
TEST(CarSteering, RightOnThePadIsRightOnTheScreen) {
    InstallGameOnFlatGround();
    const Handle<GameInputs> pad = SceneObject::Create("Pad")->Add<GameInputs>();
    CarScript& car = SpawnCar("A7", Vehicles::Controller::User, {0.0f, 0.1f, 0.0f});
    const Handle<Camera> camera = SceneObject::Create("Camera")->Add<Camera>();
    camera->clear = Camera::Clear::Color;
    camera->Object().SetPose({0.0f, 60.0f, 25.0f}, Quaternion::Euler(90.0f, 0.0f, 0.0f));

    pad->verAxis = 1.0f;
    RunSeconds(1.0f);
    const float straight = DrawnMiddle(Graphics::Render(*camera, 320, 180));
    pad->horAxis = 1.0f;
    RunSeconds(1.0f);
    const float turned = DrawnMiddle(Graphics::Render(*camera, 320, 180));
    ASSERT_GT(straight, 0.0f);
    EXPECT_NEAR(straight, 0.5f, 0.02f);
    EXPECT_GT(turned, straight + 0.05f);
    EXPECT_GT(car.Object().Position().x, 1.0f);
}
